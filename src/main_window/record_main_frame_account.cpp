// The window's side of the account library.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_window/account_config.h"

#include <QApplication>

void record_main_frame::load_user_config()
{
    // WIRE(UserManager): connect showMask -> show_account_mask, sUserInfoUpdate -> on_user_info_update, ui->wgt_title's
    // sig_login -> showLoginDlg({}) and sig_show_user -> showUserDetailsDlg(); then
    // setConfig(account_config::service_document(), account_config::style_document()); setParentDlg(this); tryLogin()
}

void record_main_frame::show_account_mask(bool show)
{
    if (!account_mask) {
        account_mask = new QWidget(ui->main_frame);
        account_mask->setStyleSheet("background: rgba(0, 0, 0, 125)");
        account_mask->setGeometry(ui->main_frame->rect());
    }
    account_mask->setVisible(show);
}

void record_main_frame::on_user_info_update()
{
    // The title bar changes only once the window that caused the change is gone.
    if (const QWidget* modal = QApplication::activeModalWidget())
        connect(modal, &QObject::destroyed, ui->wgt_title, &record_titlebar::update_login_state);
    else
        ui->wgt_title->update_login_state();
}
