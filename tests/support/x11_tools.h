#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

namespace support {

/// Runs xdotool, handling events meanwhile, and answers what it printed.
QString xdotool(const QStringList& arguments);

/// Moves the real pointer to a desktop point and clicks there.
void click_at(QPoint point, int button = 1);

/// Drags with the real pointer's left button.
void drag(QPoint from, QPoint to);

/// Where i3's bar lies on the desktop, in device pixels; an empty rectangle where there is none.
QRect dock_place();

/// The primary screen's part above that bar, in Qt's pixels at scale 1; the whole screen where there is no bar.
QRect above_dock();

/// What the primary screen shows now. Needs a WIDGETS test.
QImage grab_screen();

/// How xrandr makes a change.
enum class monitor_change {
    at_once,  ///< with the server held, so that other clients see only its end
    slowly,   ///< with the server held, taking its time between requests: others get its notices one by one
    in_steps, ///< slowly, without the server held: others may see each step, as with some settings tools
};

/// On a desktop with several monitors (`DESKTOP --monitors`), gives the outputs these places in one command, the first
/// the primary one, and waits until Qt has seen them. Answers whether it has.
[[nodiscard]] bool arrange_monitors(const QVector<QRect>& monitors, monitor_change how = monitor_change::at_once);

} // namespace support
