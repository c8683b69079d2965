#pragma once

#include "vesk_widgets/BaseDialog.h"

class QFrame;
class QLabel;
class QPushButton;

/// What the account pop-ups share: a frameless box that takes the focus when shown and closes as soon as it loses
/// it, with "Change Password" and "Log out" acting on the press itself, since the press already takes the focus.
class AccountPopup : public BaseDialog
{
    Q_OBJECT

public:
    explicit AccountPopup(QWidget* parent);

signals:
    void sChangePwd();

protected:
    /// After the form is on the content frame.
    void finishPopup(QFrame* header, QPushButton* changePwdBtn, QPushButton* logoutBtn, QLabel* name, QLabel* email);

    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onChangePwdClicked();
    void onLogoutClicked();
};
