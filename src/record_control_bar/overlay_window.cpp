/*
 * Gives a widget the flags and attributes of a frameless overlay that stays on top and takes no
 * focus, and on request lets input through as well.
 */
#include "record_control_bar/overlay_window.h"

#include "platform/desktop/window_effects.h"

#include <QWidget>

void make_overlay_window(QWidget* window)
{
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    platform::start_out_clear(window);
}

void make_click_through_window(QWidget* window)
{
    // Must come first: setWindowFlags() in there replaces all flags and would drop the one added
    // below.
    make_overlay_window(window);
    window->setWindowFlag(Qt::WindowTransparentForInput);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
}
