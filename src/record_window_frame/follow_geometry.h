#pragma once

#include <QRect>

/// Where the dashed frame goes around a followed window, all in device pixels: 2 px outside the window, or the whole
/// work area when the window covers it (a maximised window).
QRect followed_frame_area(const QRect& window, const QRect& work_area);

/// The part that the panels leave of the monitor that shows the window (device pixels), that of the primary one where
/// no monitor does: a window that fills another monitor is maximised there, whatever the primary one's size.
QRect work_area_around(const QRect& window);
