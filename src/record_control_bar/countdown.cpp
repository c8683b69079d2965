#include "record_control_bar/countdown.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/cutdown_animation.h"
#include "record_control_bar/cutdown_tip_widget.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"

#include <QEventLoop>

namespace {
constexpr int tip_gap = 30;
}

bool show_countdown(int seconds, const QRect& screen)
{
    const global_settings* settings = global_settings::instance();
    cutdown_animation dial;
    cutdown_tip_widget tip;
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&dial, &cutdown_animation::sig_cutdown_finish, &loop, [&] {
        tip.hide();
        platform::after_windows_hidden(&loop, [&] {
            finished = true;
            loop.quit();
        });
    });

    tip.set_hotkeys(settings->hotkey_start_or_stop_record, settings->hotkey_pause_record);
    dial.start(seconds, screen.isEmpty() ? cwgt_utils::get_screen_rect(false) : screen);
    tip.move(dial.geometry().center().x() - tip.rect().center().x(), dial.geometry().bottom() + tip_gap);
    tip.show();
    loop.exec();
    return finished;
}
