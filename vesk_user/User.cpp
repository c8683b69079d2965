#include "vesk_user/User.h"

#include <QJsonObject>
#include <QNetworkReply>

User::User() {}
User::~User() = default;
QString User::getUserEmail() const
{
    return m_email;
}
QString User::getUserMemberEmail() const
{
    return m_email;
}
QString User::getUserMemberName() const
{
    return m_memberName;
}
QString User::getUserPackage() const
{
    return m_package;
}
QString User::getUserToken() const
{
    return m_token;
}
int User::getUserId() const
{
    return m_userId;
}
bool User::isLogin() const
{
    return false;
}
int User::performRemoteUrl(const QString&, const QString&, bool, QMap<QString, QString>)
{
    return 0;
}
QString User::emailErrorCodeMsg(const QString&)
{
    return {};
}
void User::showLoginWindow() {}
void User::tryLogin() {}
void User::login(const QString&, const QString&) {}
QString User::getToken()
{
    return {};
}
void User::setUserToken(const QString&) {}
void User::logout() {}
void User::updateUserInfo(int, const QString&, bool) {}
void User::sitePageReady() {}
void User::shutdown() {}
void User::onUseUserToken(const QString&) {}
void User::onPerformRemoteUrl(int, int, const QString&) {}
void User::onUserInfo(const QString&) {}
void User::onTimerWebloginTimeout() {}
void User::onLogin(const QString&, const QString&) {}
void User::retry() {}
void User::onNetworkFinished(QNetworkReply*) {}
void User::loginImm() {}
void User::loginRetry() {}
void User::processResponse(const QString&) {}
void User::updateData(QJsonObject) {}
void User::updateData2(bool) {}
void User::dropPending() {}
void User::signOutRefused() {}
