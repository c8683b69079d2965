/*
 * Works out where a recording area, its resize handles and its outline lie. The functions keep no
 * state: each takes rectangles or points and returns a new value, so they can be called in any
 * order. QRect's right() and bottom() are the last pixels inside, one less than left + width or
 * top + height, which matters wherever sides are compared or moved here.
 */
#include "area_geometry.h"

#include "image_drawer/capture_selection.h"

#include <algorithm>

namespace {

constexpr int handle_side = 12;
constexpr int dash_width = 2;
constexpr QMargins half_line(1, 1, 1, 1);
constexpr int dash_length = 12;

// Works along one axis. A handle that moves neither side of it sits in the middle, as the top
// handle does horizontally.
int handle_centre(int low, int high, bool at_low, bool at_high)
{
    if (at_low)
        return low;
    return at_high ? high : (low + high) / 2;
}

} // namespace

QRect area_handle_rect(const QRect& area, Qt::Edges handle)
{
    const int x = handle_centre(area.left(), area.right(), handle & Qt::LeftEdge, handle & Qt::RightEdge);
    const int y = handle_centre(area.top(), area.bottom(), handle & Qt::TopEdge, handle & Qt::BottomEdge);
    return {x - handle_side / 2, y - handle_side / 2, handle_side, handle_side};
}

QRect resized_area(const QRect& area, Qt::Edges handle, QPoint cursor)
{
    // Each limit is taken from the old area, whose opposite side stays put. With x = 100 and width
    // 200, a left handle dragged to 250 stops at 200, and a right handle dragged to 150 leaves a
    // width of 100.
    QRect result = area;
    if (handle & Qt::LeftEdge)
        result.setLeft(qMin(cursor.x(), area.x() + area.width() - least_area_side));
    if (handle & Qt::TopEdge)
        result.setTop(qMin(cursor.y(), area.y() + area.height() - least_area_side));
    if (handle & Qt::RightEdge)
        result.setWidth(qMax(cursor.x() - area.x(), least_area_side));
    if (handle & Qt::BottomEdge)
        result.setHeight(qMax(cursor.y() - area.y(), least_area_side));
    return result;
}

QRect kept_inside(QRect area, const QRect& bounds)
{
    // The order decides what happens to an area that is too large, as the second move wins. In
    // bounds from 0 to 99, a width of 150 at 20 ends up from -50 to 99.
    area.moveTo(qMax(area.left(), bounds.left()), qMax(area.top(), bounds.top()));
    area.moveBottomRight({qMin(area.right(), bounds.right()), qMin(area.bottom(), bounds.bottom())});
    return area;
}

std::optional<QRect> first_clear_of(const QVector<QRect>& places, const QRect& avoid)
{
    // The order of the places is their preference. Places that only touch `avoid` count as clear.
    const auto clear =
        std::find_if(places.begin(), places.end(), [&](const QRect& place) { return !place.intersects(avoid); });
    if (clear == places.end())
        return std::nullopt;
    return *clear;
}

QRect centred_area(QSize size, const QRect& screen)
{
    // A size larger than the screen gives a negative offset and sticks out on both sides: 1000 on
    // 800 starts at -100.
    const QPoint offset(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2);
    return {screen.topLeft() + offset, size};
}

QRect resized_at_origin(const QRect& area, QSize size, const QRect& screen)
{
    // On a screen from 0 to 1919, a width of 800 at 1500 would end at 2299, so it moves to 560;
    // the top is judged separately.
    const QRect centred = centred_area(size, screen);
    QRect result(area.topLeft(), size);
    if (result.right() > screen.right())
        result.moveLeft(centred.left());
    if (result.bottom() > screen.bottom())
        result.moveTop(centred.top());
    return result;
}

QRect picked_area(QPoint begin, QPoint end)
{
    // The direction of a short drag is ignored: from 300 to 250 the end becomes 400.
    if (qAbs(end.x() - begin.x()) < least_area_side)
        end.setX(begin.x() + least_area_side);
    if (qAbs(end.y() - begin.y()) < least_area_side)
        end.setY(begin.y() + least_area_side);
    return rect_from_points(begin, end);
}

QRegion solid_outline(const QRect& area)
{
    // One pixel outside the area and one inside it make a line two pixels wide.
    return QRegion(area + half_line) - (area - half_line);
}

QRegion dashed_outline(const QRect& area)
{
    const QRect outer = area + half_line;
    QRegion columns;
    // Full-height bars with gaps of the same length; the intersection crops the last one. On an
    // outer width of 202 the bar at 192 keeps 10 of its 12 pixels.
    for (int x = outer.left(); x <= outer.right(); x += 2 * dash_length)
        columns += QRect(x, outer.top(), dash_length, outer.height()) & outer;
    QRegion rows;
    for (int y = outer.top(); y <= outer.bottom(); y += 2 * dash_length)
        rows += QRect(outer.left(), y, outer.width(), dash_length) & outer;
    // Taking out the middle leaves the bars only on the top and bottom lines, and the rows only on
    // the left and right ones.
    return (columns - outer.adjusted(0, dash_width, 0, -dash_width)) +
           (rows - outer.adjusted(dash_width, 0, -dash_width, 0));
}
