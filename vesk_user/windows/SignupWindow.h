#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <memory>

namespace Ui {
class SignupWindow;
}

/// The sign-up window: an address, a password and a name make an account, which is signed in at once.
class SignupWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit SignupWindow(QWidget* parent);
    ~SignupWindow() override;

    bool loginRequested = false;
    /// The address of a completed sign-up.
    QString signupEmail;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd);

private slots:
    void onClose() { reject(); }
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& name, const QString& pwd);
    void onSignupEmailEditFocusOut() { checkEmail(true); }
    void onSignupNameEditFocusOut() { checkName(); }
    void onSignupPwdEditFocusOut() { checkPassword(); }
    void onSignupEmailEditFocusIn();
    void onSignupNameEditFocusIn();
    void onSignupPwdEditFocusIn();
    void onSignupEmailEditEnter() { onSignupBtnClicked(); }
    void onSignupNameEditEnter() { onSignupBtnClicked(); }
    void onSignupPwdEditEnter() { onSignupBtnClicked(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool sendCheck);
    bool checkPassword();
    bool checkName();
    void handleRegisterReply(int httperror, const QString& response);

    std::unique_ptr<Ui::SignupWindow> ui;
    int registerId = 0;
    int checkEmailId = 0;
    QString lastEmail;
    QString lastPwd;
    QString lastName;
};
