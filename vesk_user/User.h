#pragma once

#include "vesk_user/export.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

class QJsonObject;
class QNetworkReply;

/// The signed-in account of the process and the client of the account service. Requests go out through
/// performRemoteUrl(); every finished one is broadcast through sPerformRemoteUrl() with the id it returned, and each
/// sender picks out its own replies. Passwords, tokens and the user information never reach a log line.
class VESK_USER_EXPORT User : public QObject
{
    Q_OBJECT

public:
    User();
    ~User() override;

    QString getUserEmail() const;
    QString getUserMemberEmail() const;
    QString getUserMemberName() const;
    QString getUserPackage() const;
    QString getUserToken() const;
    int getUserId() const;

    /// Signed in, as a member of either kind, and not signed out since.
    bool isLogin() const;

    /// Sends a JSON request (a POST of `body`, or a GET) and answers its callback id at once.
    int performRemoteUrl(const QString& url, const QString& body, bool post, QMap<QString, QString> headers);

    /// The text to show for a refusal code; empty, so that callers show the service's own message.
    static QString emailErrorCodeMsg(const QString& code);

    void showLoginWindow();

    /// The start-up sign-in from what the settings remember.
    void tryLogin();
    /// Signs in with an e-mail address and a password; a failure is re-sent a few times, then dropped.
    void login(const QString& email, const QString& pwd);
    /// A fresh token for the remembered address and password, waiting at most a few seconds; empty on failure.
    QString getToken();
    /// Takes a token that the service handed out and fetches the account's information with it.
    void setUserToken(const QString& token);
    void logout();
    void updateUserInfo(int type, const QString& name, bool upgradeDlg);
    void sitePageReady();

    /// Stops every request and timed step; the application is about to quit.
    void shutdown();

signals:
    void sUserInfoUpdate(int type, bool upgradeDlg = true);
    void sUserInfo(const QString& userInfo);
    void sUseUserToken(const QString& token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(const QString& email, const QString& pwd);
    void sPerformRemoteUrl(int callbackId, int httperror, const QString& response);

public slots:
    void onUseUserToken(const QString& token);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onUserInfo(const QString& userInfo);
    void onTimerWebloginTimeout();
    void onLogin(const QString& email, const QString& pwd);
    void retry();
    void onNetworkFinished(QNetworkReply* reply);

protected:
    /// Applies the stored user information at once, before the service has answered.
    void loginImm();

private:
    void sendLogin(const QString& email, const QString& pwd);
    /// Runs `step` after `ms` unless pending work was dropped in between.
    template <typename Step>
    void later(int ms, Step step);
    void loginRetry();
    void processResponse(const QString& text);
    void updateData(QJsonObject object);
    void updateData2(bool upgradeDlg);
    /// Drops every request in flight and every timed step, so that no late answer changes the account.
    void dropPending();
    /// The account was refused: signed out, and nothing stored signs it in again.
    void signOutRefused();

    int m_memberType = 0;
    QString m_memberName;
    QString m_token;
    QString m_pendingToken;
    int m_userId = 0;
    QString m_username;
    QString m_lastname;
    QString m_email;
    bool m_pro = false;
    QString m_package;
    QString m_pwdNotice;
    QString m_userInfo;
    QString m_loginEmail;
    QString m_loginPwd;
    int m_loginCallbackId = 0;
    int m_loginRetryCount = 0;
    int m_userInfoRetryCount = 0;
    bool m_startupToken = false;
    bool m_loggedOut = false;
    bool m_pageReady = false;
    bool m_reemit = false;
    /// Counts the drops of pending work; a timed step or reply of an older generation does nothing.
    quint64 m_generation = 0;

    QNetworkAccessManager m_userInfoManager;
    QNetworkAccessManager* m_requestManager = nullptr;
    QTimer m_reemitTimer;
};
