// The window's side of the account library.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_window/account_config.h"
#include "vesk_user/UserManager.h"

#include <QApplication>

// The signals are connected before setConfig() and tryLogin(), so that nothing these emit is
// missed. A second call would connect each of them again.
void record_main_frame::load_user_config()
{
    UserManager* account = UserManager::Instance();
    connect(account, &UserManager::showMask, this, &record_main_frame::show_account_mask);
    connect(account, &User::sUserInfoUpdate, this, &record_main_frame::on_user_info_update);
    connect(ui->wgt_title, &record_titlebar::sig_login, account, [account] { account->showLoginDlg({}); });
    connect(ui->wgt_title, &record_titlebar::sig_show_user, account, &UserManager::showUserDetailsDlg);
    account->setConfig(account_config::service_document(), account_config::style_document());
    account->setParentDlg(this);
    account->tryLogin();
}

void record_main_frame::show_account_mask(bool show)
{
    // Made on the first call, even one that hides, and then reused; main_frame owns it.
    if (!account_mask) {
        account_mask = new QWidget(ui->main_frame);
        account_mask->setStyleSheet("background: rgba(0, 0, 0, 125)");
        account_mask->setGeometry(ui->main_frame->rect());
    }
    account_mask->setVisible(show);
}

// Waits for the modal window's destruction, not for its closing: one that is only hidden still
// holds the title bar back. Without a modal window the title bar changes at once.
void record_main_frame::on_user_info_update()
{
    // The title bar changes only once the window that caused the change is gone.
    if (const QWidget* modal = QApplication::activeModalWidget())
        connect(modal, &QObject::destroyed, ui->wgt_title, &record_titlebar::update_login_state);
    else
        ui->wgt_title->update_login_state();
}
