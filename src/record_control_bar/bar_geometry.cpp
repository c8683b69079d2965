/*
 * Calculates places for the bar and its pop-ups from the rectangles it is handed; it keeps no
 * state and moves no window.
 */
#include "record_control_bar/bar_geometry.h"

#include <algorithm>

namespace bar_geometry {
namespace {

constexpr int bottom_distance = 200;
constexpr int top_margin = 10;
constexpr int edge_reach = 20;
constexpr int docked_overhang = 10;
constexpr int popup_inset = 7;
// The windows' transparent margins overlap.
constexpr int bar_overlap = 10;
constexpr int popup_overlap = 5;

// One past the last column, whereas QRect::right() is x + width - 1.
int right_end(const QRect& screen)
{
    return screen.x() + screen.width();
}

} // namespace

QPoint default_position(QSize bar, const QRect& screen)
{
    return screen.topLeft() +
           QPoint(screen.width() / 2 - bar.width() / 2, screen.height() - bar.height() - bottom_distance);
}

QPoint dragged_position(const QRect& bar, const QRect& screen)
{
    // The last clamp wins: a bar wider than the screen keeps its left edge visible, and one that
    // is too high keeps its bottom edge.
    return {std::max(std::min(bar.x(), right_end(screen) - bar.width()), screen.x()),
            std::min(std::max(bar.y(), screen.y() + top_margin), screen.y() + screen.height() - bar.height())};
}

bool is_near_edge(const QRect& bar, const QRect& screen)
{
    // On a screen from 0 to 1920, a bar 570 wide docks from x = 1331 on, where 1331 + 569 + 20
    // reaches 1920.
    return bar.right() + edge_reach >= right_end(screen);
}

int docked_x(const QRect& screen)
{
    // For a right end of 1920 this is 1830: 90 px of the compact bar show and 10 hang over the
    // edge.
    return right_end(screen) - compact_width + docked_overhang;
}

int undocked_x(const QRect& screen)
{
    // Gives 1330 for a right end of 1920, one pixel short of what is_near_edge() accepts at full
    // width.
    return right_end(screen) - full_width - edge_reach;
}

QPoint anchor(const QRect& bar)
{
    // 45 px from the left, so a bar docked at 1830 answers 1875, still on its screen.
    return {bar.x() + (compact_width - docked_overhang) / 2, bar.center().y()};
}

popup_places place_popups(const QRect& bar, QSize device, bool device_open, QSize spotlight, bool spotlight_open,
                          const QRect& screen)
{
    const int right = bar.right() - popup_inset;
    const int device_room = device_open ? device.height() - popup_overlap : 0;
    // With the spotlight closed, the device pop-up's height decides the side even if that is
    // closed too. With both open at heights 200 and 150, the need is 195 + 150 = 345.
    const int needed = spotlight_open ? device_room + spotlight.height() : device.height();

    const int top = bar.bottom() - bar_overlap;
    if (top + needed <= screen.y() + screen.height())
        return {{right - device.width(), top}, {right - spotlight.width(), top + device_room}, true};

    // The stack is mirrored: the device pop-up stands next to the bar and the spotlight above it.
    const int bottom = bar.top() + bar_overlap;
    return {{right - device.width(), bottom - device.height()},
            {right - spotlight.width(), bottom - device_room - spotlight.height()},
            false};
}

} // namespace bar_geometry
