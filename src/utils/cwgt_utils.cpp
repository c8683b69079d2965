/*
 * Answers questions about screens, the taskbar and other programs' windows, mostly by handing them
 * to Qt or the platform layer. The two free functions hold the geometry rules and work on plain
 * rectangles, without asking for a screen; get_taskbar_edge() and get_ctrl_bar_pos() supply the
 * real ones. Both rectangles given to such a rule must be in the same units.
 */
#include "utils/cwgt_utils.h"

#include "platform/desktop/shell.h"
#include "platform/desktop/windows.h"
#include "utils/glog_wrapper.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

taskbar_edge reserved_edge(const QRect& screen, const QRect& available)
{
    // A 1920x1080 screen with 1920x1040 available loses 40 in height and 0 in width; if both start
    // at the same top, the bar is at the bottom.
    if (qAbs(screen.height() - available.height()) > qAbs(screen.width() - available.width()))
        return available.top() > screen.top() ? taskbar_top : taskbar_bottom;
    return available.left() > screen.left() ? taskbar_left : taskbar_right;
}

QPoint control_bar_position(const QRect& area, const QRect& screen)
{
    constexpr int room_needed = 60;
    constexpr QPoint below_offset(-625, 10);
    constexpr QPoint above_offset(-625, -75);
    constexpr QPoint inside_offset(-640, -110);

    // The place inside the area is the fallback, replaced below when there is room outside. On a
    // screen from 0 to 1080, an area whose bottom is 999 leaves 81, more than 60, so the bar goes
    // below.
    QPoint position = area.bottomRight() + inside_offset;
    if (screen.y() + screen.height() - area.bottom() > room_needed)
        position = area.bottomRight() + below_offset;
    else if (area.top() - screen.y() > room_needed)
        position = area.topRight() + above_offset;

    // An area on a screen to the left of this one keeps its bar beside it.
    const int left_limit = area.left() < screen.left() ? qMax(0, area.left()) : screen.left();
    // The offsets reach far to the left: an area that ends at x = 399 would put the bar at -226,
    // and on a screen that starts at 0 it is moved to 0.
    return {qMax(position.x(), left_limit), position.y()};
}

QRect cwgt_utils::get_screen_rect(bool physical)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return physical ? platform::screen_rect(screen) : screen->geometry();
}

QRect cwgt_utils::to_physical_rect(const QRect& logical)
{
    return platform::to_device(logical);
}

QPoint cwgt_utils::to_logical_point(const QPoint& physical)
{
    return platform::to_logical(physical);
}

taskbar_edge cwgt_utils::get_taskbar_edge()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return reserved_edge(screen->geometry(), platform::available_area(screen));
}

QPoint cwgt_utils::get_ctrl_bar_pos(const QRect& area)
{
    // The room is that of the area's monitor, which need not have the primary one's size or scale.
    const std::optional<platform::monitor_info> monitor = platform::monitor_at(platform::to_device(area).center());
    // The monitor is looked up in physical pixels, but the bar is placed in the logical ones of
    // `area`. Where no monitor is found, the primary screen stands in.
    return control_bar_position(area, monitor ? monitor->logical : get_screen_rect(false));
}

QString cwgt_utils::elided_text(const QString& text, const QFont& font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

int cwgt_utils::get_taskbar_height()
{
    return platform::taskbar_rect().height();
}

int cwgt_utils::get_taskbar_width()
{
    return platform::taskbar_rect().width();
}

void cwgt_utils::show_taskbar(bool show)
{
    platform::set_taskbar_visible(show);
}

void cwgt_utils::is_desktop_icon(bool show)
{
    LOG(INFO) << "is_desktop_icon start";
    if (platform::set_desktop_icons_visible(show))
        LOG(INFO) << "is_desktop_icon suc";
}

QRect cwgt_utils::get_window_rect(WId window)
{
    return platform::window_frame_rect(platform::window_id(window));
}

void cwgt_utils::bring_window_to_front(WId window)
{
    platform::activate_window(platform::window_id(window));
}

WId cwgt_utils::find_window_by_title(const QString& title)
{
    for (const platform::window_info& window : platform::list_windows()) {
        // The title must match exactly, and the first match in the listed order wins.
        if (window.title == title)
            return window.id;
    }
    return 0;
}
