#pragma once

#include <QPoint>
#include <QRect>

/// Where the account pop-up of `width` opens for the pointer at `cursor`: below and to the left of it, moved left so
/// that it ends at the right edge of `available`, the available area of the screen under the pointer.
QPoint popup_position(QPoint cursor, int width, const QRect& available);
