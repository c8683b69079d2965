#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <QNetworkAccessManager>

#include <memory>

namespace Ui {
class LoginWindow;
}

class LoginItemDelegate;
class QNetworkReply;

/// The sign-in window. It posts the sign-in itself, hands the token to the account object and closes once the
/// account's information has arrived. Its two text buttons end it with a request for another window.
class LoginWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit LoginWindow(QWidget* parent);
    ~LoginWindow() override;

    void setLoginEmail(const QString& email);

    bool forgetRequested = false;
    bool signupRequested = false;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd);

private slots:
    void onClose() { reject(); }
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut() { checkEmail(true); }
    void onLoginPwdEditFocusOut() { checkPassword(); }
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter() { onLoginBtnClicked(); }
    void onLoginEmailText(const QString& text);
    void onNetworkFinished(QNetworkReply* reply);
    void removeLoginItem(const QModelIndex& index);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool sendCheck);
    bool checkPassword();
    void handleLoginReply(const QString& text);
    void retryLogin();
    void applyEmailBoxStyle(bool withArrow);
    void updateEmailBoxArrow();
    void fillRememberedPassword(const QString& email);
    void retranslate();

    std::unique_ptr<Ui::LoginWindow> ui;
    QNetworkAccessManager m_network;
    LoginItemDelegate* m_delegate;
    int m_checkEmailId = 0;
    QString m_email;
    QString m_pwd;
};
