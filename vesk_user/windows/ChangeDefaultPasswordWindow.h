#pragma once

#include "vesk_user/windows/AccountDialog.h"

#include <memory>

namespace Ui {
class ChangeDefaultPasswordWindow;
}

/// Asks a user who signed in with the password that the service set to choose one; closing it drops the notice.
class ChangeDefaultPasswordWindow : public AccountDialog
{
    Q_OBJECT

public:
    explicit ChangeDefaultPasswordWindow(QWidget* parent);
    ~ChangeDefaultPasswordWindow() override;

signals:
    void sBeginNetworkLogin(const QString& email, const QString& pwd);

private slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onPwd2EyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, const QString& response);
    void onBeginNetworkLogin(const QString& email, const QString& pwd);
    void onChangePwdEditFocusOut();
    void onChangePwd2EditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangePwd2EditFocusIn();
    void onChangePwdEditEnter() { onSubmitBtnClicked(); }
    void onChangePwd2EditEnter() { onSubmitBtnClicked(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool checkField(QLineEdit* field, QLabel* label);

    std::unique_ptr<Ui::ChangeDefaultPasswordWindow> ui;
    QString m_email;
    QString m_pwd;
    int m_requestId = 0;
};
