// Registering the global hot keys, and what they do on the home page.

#include "main_window/record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

void record_main_frame::register_hotkeys()
{
    const global_settings* settings = global_settings::instance();
    const std::pair<const char*, QString> hotkeys[] = {
        {hotkey_action::start_or_stop, settings->hotkey_start_or_stop_record},
        {hotkey_action::pause, settings->hotkey_pause_record},
        {hotkey_action::screenshot, settings->hotkey_screenshot},
        {hotkey_action::webcam, settings->hotkey_webcam},
        {hotkey_action::spotlight, settings->hotkey_spotlight},
        {hotkey_action::drawing, settings->hotkey_drawing},
    };

    // The settings hold only keys that the hot-key field can make, each for one action: the question is only about
    // those that the X server gives to another program.
    hotkey_mng* manager = hotkey_mng::instance();
    QString taken_keys;
    for (const auto& [action, key] : hotkeys) {
        if (key.isEmpty() || manager->register_hotkey(action, key))
            continue;
        if (manager->held_by_another_program(action))
            taken_keys += QString(" \" %1 \"").arg(key);
        else
            LOG(WARNING) << "the hot key " << key << " of " << action
                         << " was not registered: this keyboard has no such key, or another action holds it";
    }
    if (!taken_keys.isEmpty() && ask_to_change_hotkeys(taken_keys))
        on_click_setting();
}

bool record_main_frame::ask_to_change_hotkeys(const QString& taken_keys)
{
    const mask_wgt mask = dim_body();
    custom_question_dialog question(taken_keys, this);
    question.set_rich_message(tr("Hotkey is registered by other applications:"), taken_keys.toHtmlEscaped(),
                              tr("Do you want to change the hotkey now?"));
    question.set_ok_text(tr("OK"));
    question.set_cancel_text(tr("Cancel"));
    return question.exec() == QDialog::Accepted;
}

void record_main_frame::bind_hotkeys(bool bind)
{
    hotkey_mng::instance()->bind(bind, this, &record_main_frame::on_global_key_event);
}

void record_main_frame::on_global_key_event(const QString& action)
{
    if (action == hotkey_action::screenshot)
        record_gmain::instance()->take_screenshot(this);
}
