#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QtGui/qwindowdefs.h>

/// The side of the primary screen that the taskbar takes.
enum taskbar_edge { taskbar_left = 0, taskbar_top = 1, taskbar_right = 2, taskbar_bottom = 3 };

/// Screen geometry and other programs' windows. GUI thread only.
/// Physical pixels and logical ones convert as platform::to_device() and platform::to_logical() do.
class cwgt_utils : public QObject
{
    Q_OBJECT

public:
    cwgt_utils() = delete;

    /// The primary screen, which need not start at (0, 0).
    static QRect get_screen_rect(bool physical);
    static QRect to_physical_rect(const QRect& logical);
    static QPoint to_logical_point(const QPoint& physical);

    /// In physical pixels; 0 without a taskbar.
    static int get_taskbar_height();
    static int get_taskbar_width();
    static taskbar_edge get_taskbar_edge();
    static void show_taskbar(bool show);
    /// Shows or hides the desktop's icons.
    static void is_desktop_icon(bool show);

    /// The top-left corner of the recording control bar for a capture area, both in logical pixels.
    static QPoint get_ctrl_bar_pos(const QRect& area);

    /// With its frame, in physical pixels; null when the window is gone.
    static QRect get_window_rect(WId window);
    /// Restores the window when it is minimised, and activates it.
    static void bring_window_to_front(WId window);
    /// 0 when no window has the title.
    static WId find_window_by_title(const QString& title);

    /// The text, cut short on the right where it would not fit the width.
    static QString elided_text(const QString& text, const QFont& font, int width);
};

/// The edge at which the available part of a screen is cut off most; the right one when nothing is.
taskbar_edge reserved_edge(const QRect& screen, const QRect& available);

/// Where the control bar goes on a screen: below the area, else above it, else inside its bottom.
QPoint control_bar_position(const QRect& area, const QRect& screen);
