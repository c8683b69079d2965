#include "vesk_user/UserManager.h"

#include <QEvent>
#include <QWidget>

UserManager* UserManager::Instance()
{
    static UserManager manager;
    return &manager;
}
UserManager::UserManager() {}
UserManager::~UserManager() = default;
void UserManager::setConfig(const QString&, const QString&) {}
void UserManager::setParentDlg(QWidget* parent)
{
    m_parent = parent;
}
void UserManager::showLoginDlg(const QString&) {}
void UserManager::showUserDetailsDlg() {}
void UserManager::onShowChangePwdDlg() {}
void UserManager::onChangeDefaultPwdDlg() {}
void UserManager::showForgetPwdDialog() {}
void UserManager::showSignupDialog() {}
bool UserManager::eventFilter(QObject* watched, QEvent* event)
{
    return User::eventFilter(watched, event);
}
QPoint UserManager::centerPoint(QWidget*, QWidget*)
{
    return {};
}
