// The settings dialog's hot-key rows. The edits register and store a new key themselves.

#include "record_setting/record_setting.h"
#include "ui_record_setting.h"

#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"

std::vector<record_setting::hotkey_row> record_setting::hotkey_rows() const
{
    return {
        {hotkey_action::start_or_stop, &global_settings::hotkey_start_or_stop_record, ui->edit_start,
         ui->lab_record_tip},
        {hotkey_action::pause, &global_settings::hotkey_pause_record, ui->edit_pause, ui->lab_pause_tip},
        {hotkey_action::screenshot, &global_settings::hotkey_screenshot, ui->edit_screenshot, ui->lab_screenshot_tip},
        {hotkey_action::webcam, &global_settings::hotkey_webcam, ui->edit_webcam, ui->lab_webcam_tip},
        {hotkey_action::drawing, &global_settings::hotkey_drawing, ui->edit_draw, ui->lab_draw_tip},
        {hotkey_action::spotlight, &global_settings::hotkey_spotlight, ui->edit_spotlight, ui->lab_spotlight_tip},
    };
}

void record_setting::init_hotkeys()
{
    for (const hotkey_row& row : hotkey_rows()) {
        row.edit->set_key_event(row.action);
        row.edit->setStyleSheet({}); // The form's sheet styles it.
        // Tabbing through the dialog must not land in an edit, where the next key would become a hot key.
        row.edit->setFocusPolicy(Qt::ClickFocus);
        row.warning->hide();
        connect(row.edit, &hotkey_edit::sig_register_hotkey_result, row.warning, &QWidget::setHidden);
    }
}

void record_setting::refresh_hotkeys()
{
    for (const hotkey_row& row : hotkey_rows()) {
        const QString key = global_settings::instance()->*row.key;
        row.edit->setText(key);
        row.warning->setVisible(!key.isEmpty() && !hotkey_mng::instance()->register_hotkey(row.action, key));
    }
}
