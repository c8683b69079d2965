#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <memory>

namespace Ui {
class ChangePasswordWindow;
}

/// Replaces the signed-in account's password, then signs in again with the new one.
class ChangePasswordWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordWindow(QWidget* parent);
    ~ChangePasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd, const QString& newpwd);

private slots:
    void onClose() { reject(); }
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(const QString& email, const QString& pwd, const QString& newpwd);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onChangePwdEditFocusOut() { checkCurrent(); }
    void onChangeNewPwdEditFocusOut();
    void onChangeNewPwd2EditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangeNewPwdEditFocusIn();
    void onChangeNewPwd2EditFocusIn();
    void onChangePwdEditEnter() { onSubmitBtnClicked(); }
    void onChangeNewPwdEditEnter() { onSubmitBtnClicked(); }
    void onChangeNewPwd2EditEnter() { onSubmitBtnClicked(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The current password is judged as typed, as it was when it was set.
    bool checkCurrent();
    /// A new one as it will be sent.
    bool checkNew(QLineEdit* field, QLabel* label);

    std::unique_ptr<Ui::ChangePasswordWindow> ui;
    QString m_email;
    QString m_pwd;
    QString m_newPwd;
    int m_requestId = 0;
};
