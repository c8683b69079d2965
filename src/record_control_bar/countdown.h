#pragma once

#include <QPoint>
#include <QRect>

/// Shows the dial and its tip, and returns when both have left the screen again, so that no recording shows them.
/// False when the program is told to quit meanwhile. They show in the middle of `screen` (logical pixels), or of the
/// primary screen when it is empty.
bool show_countdown(int seconds, const QRect& screen);

/// Where the dial's window and its tip go: the dial in the middle of `screen`, the tip below it, both whole on the
/// screen. `dial` is the part of the dial's window that shows it.
struct countdown_places {
    QPoint dial;
    QPoint tip;
};
countdown_places place_countdown(const QRect& screen, const QSize& dial_window, const QRect& dial, const QSize& tip);
