#include "record_control_bar/countdown.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/cutdown_animation.h"
#include "record_control_bar/cutdown_tip_widget.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"

#include <QEventLoop>

#include <algorithm>

namespace {
constexpr int tip_gap = 30; ///< Below the dial's window, whose rim is clear.
}

countdown_places place_countdown(const QRect& screen, const QSize& dial_window, const QRect& dial, const QSize& tip)
{
    countdown_places places;
    places.dial = screen.center() - QRect(QPoint(), dial_window).center();
    places.tip = {places.dial.x() + (dial_window.width() - 1) / 2 - (tip.width() - 1) / 2,
                  places.dial.y() + dial_window.height() - 1 + tip_gap};
    // Where the tip would leave the screen, the two stand together in the middle, as far as the dial stays whole; on
    // a screen that is lower still the tip closes in on the dial, over it at last.
    const int dial_top = places.dial.y() + dial.top();
    const int tip_bottom = places.tip.y() + tip.height();
    if (tip_bottom > screen.bottom() + 1) {
        const int top = screen.top() + std::max(0, (screen.height() - (tip_bottom - dial_top)) / 2);
        const int up = std::max(0, dial_top - top);
        places.dial.ry() -= up;
        places.tip.ry() -= up;
    }
    places.tip.setY(std::max(std::min(places.tip.y(), screen.bottom() + 1 - tip.height()), screen.top()));
    places.tip.setX(std::max(std::min(places.tip.x(), screen.right() + 1 - tip.width()), screen.left()));
    return places;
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
    const countdown_places places = place_countdown(screen.isEmpty() ? cwgt_utils::get_screen_rect(false) : screen,
                                                    dial.size(), cutdown_animation::dial_rect(), tip.size());
    dial.start(seconds, places.dial);
    tip.move(places.tip);
    tip.show();
    loop.exec();
    return finished;
}
