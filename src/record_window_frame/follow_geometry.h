#pragma once

#include <QRect>

/// Where the dashed frame goes around a followed window, all in device pixels: 2 px outside the window, or the whole
/// work area when the window covers it (a maximised window).
QRect followed_frame_area(const QRect& window, const QRect& work_area);
