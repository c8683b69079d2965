#include "vesk_user/User.h"

#include "vesk_core/parse_json.h"
#include "vesk_user/ApiConfig.h"
#include "vesk_user/Config.h"
#include "vesk_user/Database.h"
#include "vesk_user/QReplyTimeout.h"
#include "vesk_user/account_request.h"

#include <QAtomicInt>
#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

enum MemberType { signed_out = 0, member = 1, pro_member = 2 };

/// Re-sends after the first attempt.
constexpr int max_retries = 6;
constexpr int login_retry_ms = 200;
constexpr int user_info_retry_ms = 500;
constexpr int notice_delay_ms = 500;
constexpr int stored_data_delay_ms = 50;
constexpr int reannounce_ms = 2000;
constexpr int token_wait_ms = 5000;
constexpr int user_info_timeout_ms = 10000;
/// A request that moves no data for this long ends as a failure with status 0.
constexpr int transfer_timeout_ms = 10000;
constexpr int reemit_interval_ms = 1000;

constexpr char user_agent[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/36.0.1985.143 Safari/537.36";
constexpr char generation_property[] = "generation";

QAtomicInt callback_counter;

QNetworkRequest json_request(const QString& url)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request;
}

} // namespace

User::User()
{
    connect(&m_userInfoManager, &QNetworkAccessManager::finished, this, &User::onNetworkFinished);
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    m_reemitTimer.setInterval(reemit_interval_ms);
    connect(&m_reemitTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
}

User::~User() = default;

template <typename Step>
void User::later(int ms, Step step)
{
    QTimer::singleShot(ms, this, [this, generation = m_generation, step] {
        if (generation == m_generation)
            step();
    });
}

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
    return (m_memberType == member || m_memberType == pro_member) && !m_loggedOut;
}

QString User::emailErrorCodeMsg(const QString&)
{
    return {};
}

void User::showLoginWindow()
{
    emit sShowLoginWindow();
}

int User::performRemoteUrl(const QString& url, const QString& body, bool post, QMap<QString, QString> headers)
{
    const int callbackId = callback_counter.fetchAndAddOrdered(1) + 1;
    // Without an account service nothing is sent; the sender learns of it as of a network failure.
    if (url.isEmpty()) {
        QTimer::singleShot(0, this, [this, callbackId] { emit sPerformRemoteUrl(callbackId, 0, {}); });
        return callbackId;
    }

    QNetworkRequest request = json_request(url);
    request.setTransferTimeout(transfer_timeout_ms);
    for (auto header = headers.cbegin(); header != headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    if (!m_requestManager)
        m_requestManager = new QNetworkAccessManager(this);
    QNetworkReply* reply = post ? m_requestManager->post(request, body.toUtf8()) : m_requestManager->get(request);
    reply->setProperty("callbackId", callbackId);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const int id = reply->property("callbackId").toInt();
        const int status = reply->error() == QNetworkReply::NoError
                               ? 200
                               : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString content = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        emit sPerformRemoteUrl(id, status, content);
    });
    return callbackId;
}

void User::tryLogin()
{
    if (m_loggedOut)
        return;
    qDebug() << "[tryLogin]";
    Config* config = Config::instance();
    const QString registerEmail = config->getRegisterEmail();
    const QString accountEmail = config->getAccountEmail();
    m_email = registerEmail.isEmpty() ? accountEmail : registerEmail;
    // A password notice belongs to the account that it came for.
    m_pwdNotice =
        !registerEmail.isEmpty() && registerEmail == accountEmail ? config->getRegisterPwdNotice() : QString();

    if (!m_email.isEmpty() && m_pwdNotice == "reset") {
        later(notice_delay_ms, [this] { emit sUserChangePwd(); });
        return;
    }
    if (!m_email.isEmpty() && m_pwdNotice == "password")
        later(notice_delay_ms, [this] { emit sUserResetPwd(); });

    // A fresh token where the password is remembered; else the stored one, which the service may still refuse.
    const quint64 generation = m_generation;
    QString token = config->getAccountToken();
    if (!token.isEmpty()) {
        const QString fresh = getToken();
        if (generation != m_generation)
            return; // Signed out, or in with another token, while waiting.
        if (!fresh.isEmpty()) {
            token = fresh;
            config->setAccountToken(fresh);
        }
    }

    if (!token.isEmpty()) {
        if (m_loggedOut)
            return;
        qDebug() << "[use Token]";
        m_userInfoRetryCount = 0;
        m_startupToken = true;
        emit sUseUserToken(token);
    } else {
        m_userInfo = "{}";
        onUserInfo(m_userInfo);
    }
    later(reannounce_ms, [this] {
        if (!m_loggedOut)
            emit sUserInfoUpdate(m_memberType, true);
    });
}

QString User::getToken()
{
    Config* config = Config::instance();
    const QString email = config->getRememberLoginAccount();
    const QString pwd = config->getRememberLoginPwd();
    const QString url = ApiConfig::instance().login_url;
    if (email.isEmpty() || pwd.isEmpty() || config->getAccountToken().isEmpty() || url.isEmpty())
        return {};

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(json_request(url), account_request::sign_in_body(email, pwd).toUtf8());
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(token_wait_ms, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    if (reply->isRunning())
        loop.exec();

    QString token;
    QJsonObject answer;
    if (reply->error() == QNetworkReply::NoError && parse_json(QString::fromUtf8(reply->readAll()), &answer) == 0)
        token = account_request::token(answer);
    delete reply;
    return token;
}

void User::login(const QString& email, const QString& pwd)
{
    m_loginRetryCount = 0;
    sendLogin(email, pwd);
}

void User::onLogin(const QString& email, const QString& pwd)
{
    sendLogin(email, pwd);
}

void User::sendLogin(const QString& email, const QString& pwd)
{
    m_loginEmail = email;
    m_loginPwd = pwd;
    m_loginCallbackId =
        performRemoteUrl(ApiConfig::instance().login_url, account_request::sign_in_body(email, pwd), true, {});
}

void User::onPerformRemoteUrl(int callbackId, int httperror, const QString& response)
{
    if (callbackId == 0 || callbackId != m_loginCallbackId)
        return;
    qDebug() << "[Login]" << callbackId << httperror;
    QJsonObject reply;
    const QString token = httperror == 200 && parse_json(response, &reply) == 0 && account_request::accepted(reply)
                              ? account_request::token(reply)
                              : QString();
    if (token.isEmpty()) {
        loginRetry();
        return;
    }

    const QString email = m_loginEmail;
    const QString pwd = m_loginPwd;
    setUserToken(token);
    Config* config = Config::instance();
    config->setRememberLoginAccount(email);
    // Without "Remember password" no password stays beside the address.
    config->setRememberLoginPwd(config->isRememberLogin() ? pwd : QString());
    m_email = email;
    config->setAccountEmail(email);
}

void User::loginRetry()
{
    if (m_loginRetryCount >= max_retries) {
        m_loginRetryCount = 0;
        m_loginCallbackId = 0;
        return;
    }
    ++m_loginRetryCount;
    later(login_retry_ms, [this, id = m_loginCallbackId] {
        if (id == m_loginCallbackId)
            emit sLogin(m_loginEmail, m_loginPwd);
    });
}

void User::setUserToken(const QString& token)
{
    // What was under way belongs to the token before.
    dropPending();
    m_token = token;
    Config::instance()->setAccountToken(token);
    m_loggedOut = false;
    m_loginRetryCount = 0;
    m_userInfoRetryCount = 0;
    emit sUseUserToken(token);
}

void User::onUseUserToken(const QString& token)
{
    m_pendingToken = token;
    const QString url = ApiConfig::instance().token_user_info_url;
    qDebug() << "[Token User Info]" << url;
    if (url.isEmpty()) {
        later(0, [this] { retry(); });
        return;
    }

    QNetworkRequest request = json_request(url);
    request.setRawHeader("token", m_pendingToken.toUtf8());
    request.setRawHeader("User-Agent", user_agent);
    QNetworkReply* reply = m_userInfoManager.get(request);
    reply->setProperty(generation_property, m_generation);
    qDebug() << "url:" << url;
    auto* watchdog = new QReplyTimeout(reply, user_info_timeout_ms);
    connect(watchdog, &QReplyTimeout::timeout, this, [this, generation = m_generation] {
        if (generation == m_generation)
            retry();
    });
}

void User::onNetworkFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->property(generation_property).toULongLong() != m_generation)
        return;
    // A reply cut off by its watchdog: the watchdog's signal, which follows, counts the attempt.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        retry();
    } else if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        retry();
    } else {
        processResponse(QString::fromUtf8(reply->readAll()));
    }
}

void User::retry()
{
    if (m_userInfoRetryCount < max_retries) {
        ++m_userInfoRetryCount;
        later(user_info_retry_ms, [this] { emit sUseUserToken(m_pendingToken); });
        return;
    }

    m_userInfoRetryCount = 0;
    m_token.clear();
    if (m_startupToken && !m_pendingToken.isEmpty()) {
        // The service cannot be reached at start-up: the account stays as it was stored.
        m_userInfo = Config::instance()->getUserInfo();
        QJsonObject stored;
        if (parse_json(m_userInfo, &stored) == 0) {
            updateData(stored);
            updateData2(true);
        }
    } else {
        emit sTokenLoginSuccess(false);
    }
    m_pendingToken.clear();
    m_startupToken = false;
}

void User::processResponse(const QString& text)
{
    qDebug() << "[User::processResponse]";
    QJsonObject reply;
    if (parse_json(text, &reply) != 0) {
        retry();
        return;
    }
    if (!account_request::accepted(reply)) {
        signOutRefused();
        return;
    }
    if (!reply.value("data").isObject()) {
        retry();
        return;
    }

    QJsonObject data = reply.value("data").toObject();
    m_token = m_pendingToken;
    m_pendingToken.clear();
    m_startupToken = false;
    m_userInfoRetryCount = 0;
    data["token"] = m_token;

    Config* config = Config::instance();
    m_userInfo = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
    config->setUserInfo(m_userInfo);
    qDebug() << "[UserInfo Detail save to JS]";
    updateData(data);

    if (!m_pwdNotice.isEmpty() && m_pwdNotice != "none") {
        config->setRegisterEmail(m_email);
        config->setRegisterPwdNotice(m_pwdNotice);
    } else {
        m_pwdNotice =
            !m_email.isEmpty() && config->getRegisterEmail() == m_email ? config->getRegisterPwdNotice() : QString();
    }
    updateData2(false);
    if (m_pwdNotice == "reset")
        emit sUserChangePwd();
    else if (m_pwdNotice == "password")
        emit sUserResetPwd();
    emit sUserInfo(m_userInfo);
}

void User::signOutRefused()
{
    dropPending();
    m_userInfoRetryCount = 0;
    m_token.clear();
    m_userInfo = "{}";
    Config* config = Config::instance();
    config->setAccountToken({});
    config->setUserInfo({});
    updateUserInfo(signed_out, {}, true);
    emit sTokenLoginSuccess(false);
}

void User::updateData(QJsonObject object)
{
    m_token = object.value("token").toString();
    m_userId = object.value("id").toInt();
    m_username = object.value("username").toString();
    m_lastname = object.value("lastname").toString();
    m_email = object.value("email").toString();
    m_pro = object.value("pro").toBool();
    m_package = object.value("package").toString();
    m_pwdNotice = object.value("pwd_notice").toString();
    m_memberName = m_lastname.isEmpty() ? m_username : m_username + ' ' + m_lastname;

    Config* config = Config::instance();
    config->setAccountToken(m_token);
    config->setAccountEmail(m_email);
    if (!m_email.isEmpty())
        Database::instance()->saveLoginEmail(m_email, {});
}

void User::updateData2(bool upgradeDlg)
{
    if (m_token.isEmpty()) {
        emit sTokenLoginSuccess(false);
        return;
    }
    updateUserInfo(m_pro ? pro_member : member, m_username, upgradeDlg);
    emit sTokenLoginSuccess(true);
}

void User::updateUserInfo(int type, const QString& name, bool upgradeDlg)
{
    Config* config = Config::instance();
    if (type == member || type == pro_member) {
        m_memberType = type;
        config->setMemberType(type);
        config->setMemberName(name);
        emit sUserInfoUpdate(type, upgradeDlg);
        qDebug() << (type == pro_member ? "login" : "login normal");
    } else if (type == signed_out) {
        m_memberType = signed_out;
        config->setMemberType(signed_out);
        m_memberName.clear();
        m_email.clear();
        emit sUserInfoUpdate(signed_out, upgradeDlg);
        emit sUserInfo("{}");
        qDebug() << "login out";
    }
}

void User::logout()
{
    qDebug() << "log out";
    dropPending();
    m_loggedOut = true;
    updateUserInfo(signed_out, {}, true);
    m_loginEmail.clear();
    m_loginPwd.clear();
    m_token.clear();
    m_userInfo = "{}";

    Config* config = Config::instance();
    config->setAccountEmail({});
    config->setAccountToken({});
    config->setUserInfo({});
    // A password notice is for the account that signed out, not for the next one.
    config->setRegisterEmail({});
    config->setRegisterPwdNotice({});
}

void User::loginImm()
{
    m_userInfo = Config::instance()->getUserInfo();
    QJsonObject stored;
    if (parse_json(m_userInfo, &stored) != 0)
        return;
    updateData(stored);
    later(stored_data_delay_ms, [this] { updateData2(false); });
}

void User::onUserInfo(const QString&)
{
    if (m_pageReady) {
        m_reemit = false;
        m_reemitTimer.stop();
        return;
    }
    m_reemit = true;
    if (!m_reemitTimer.isActive())
        m_reemitTimer.start();
}

void User::onTimerWebloginTimeout()
{
    if (m_reemit)
        emit sUserInfo(m_userInfo);
}

void User::sitePageReady()
{
    m_pageReady = true;
    if (!m_userInfo.isEmpty())
        emit sUserInfo(m_userInfo);
}

void User::dropPending()
{
    ++m_generation;
    m_loginCallbackId = 0;
    m_pendingToken.clear();
    m_startupToken = false;
    for (QNetworkReply* reply : m_userInfoManager.findChildren<QNetworkReply*>())
        reply->abort();
}

void User::shutdown()
{
    dropPending();
    m_reemit = false;
    m_reemitTimer.stop();
    if (!m_requestManager)
        return;
    for (QNetworkReply* reply : m_requestManager->findChildren<QNetworkReply*>()) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
    delete m_requestManager;
    m_requestManager = nullptr;
}
