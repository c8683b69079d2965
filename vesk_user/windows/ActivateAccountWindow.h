#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <memory>

namespace Ui {
class ActivateAccountWindow;
}

/// Gives an account that a purchase created its first password, then signs in with it.
class ActivateAccountWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit ActivateAccountWindow(QWidget* parent);
    ~ActivateAccountWindow() override;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd);

private slots:
    void onClose() { reject(); }
    void onPwdEyeToggle(bool toggled);
    void onActivateNextBtnClicked();
    void onBeginNetworkLogin(const QString& email, const QString& pwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onActivateEmailEditFocusOut() { checkEmail(true); }
    void onActivatePwdEditFocusOut() { checkPassword(); }
    void onActivateEmailEditFocusIn();
    void onActivatePwdEditFocusIn();
    void onActivateEmailEditEnter() { onActivateNextBtnClicked(); }
    void onActivatePwdEditEnter() { onActivateNextBtnClicked(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool checkEmail(bool sendCheck);
    bool checkPassword();
    void handleSetPasswordReply(int httperror, const QString& response);

    std::unique_ptr<Ui::ActivateAccountWindow> ui;
    int m_requestId = 0;
    int m_checkEmailId = 0;
    QString m_email;
    QString m_pwd;
};
