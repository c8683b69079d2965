/*
 * Turns presses, drags and releases of the pointer into a rectangle on a screenshot, and finds
 * places for the tool bar and buttons around it. A press chooses the kind of drag from the state
 * and from what lies under the pointer. While the drag lasts, the rectangle is computed anew from
 * the start point, the latest point and the resting rectangle, which stays untouched. The release
 * stores that result as the new resting rectangle. The free functions at the end keep no state and
 * work on the rectangles they are given.
 */
#include "capture_selection.h"

#include <algorithm>

namespace {

constexpr int handle_side = 12;
// What a click without a drag selects, before it is cut to the screen.
constexpr QSize clicked_size(40, 40);

Qt::Edges edges_of(capture_handle handle)
{
    // Indexed by capture_handle, so the rows must keep the order of that enum; handle_none has no
    // edges.
    static const Qt::Edges edges[] = {
        {},
        Qt::TopEdge | Qt::LeftEdge,
        Qt::TopEdge | Qt::RightEdge,
        Qt::BottomEdge | Qt::LeftEdge,
        Qt::BottomEdge | Qt::RightEdge,
        Qt::LeftEdge,
        Qt::TopEdge,
        Qt::RightEdge,
        Qt::BottomEdge,
    };
    return edges[handle];
}

} // namespace

void capture_selection::press(QPoint point)
{
    move_start_point = move_point = on_screen(point);
    // Must run before the state changes, since the handles are placed on the rectangle that the
    // current state gives.
    pressed_handle = hit_handle(point);
    if (state == state_none)
        state = state_selecting;
    else if (pressed_handle != handle_none)
        state = state_stretching;
    else if (is_in_selection(point))
        state = state_moving;
}

void capture_selection::drag_to(QPoint point)
{
    // The clamp comes first: on a screen 1920 wide, x = 2500 becomes 1919 and then 1920, so a drag
    // from 0 is 1920 wide.
    move_point = taking_last_pixels(on_screen(point), screen);
}

void capture_selection::release(QPoint point)
{
    if (state == state_none)
        return;
    // Takes in the last position while the state still tells which drag it belongs to.
    drag_to(point);
    const bool clicked = state == state_selecting && move_point == move_start_point;
    // A click at (1900, 500) on a 1920 x 1080 screen gives 20 x 40, as the screen cuts off the
    // rest.
    selection_rect = clicked ? QRect(move_point, clicked_size) & QRect({}, screen) : get_current_rect();
    state = state_selected;
}

QRect capture_selection::get_current_rect() const
{
    switch (state) {
    case state_selecting:
        return rect_from_points(move_start_point, move_point);
    case state_moving:
        return get_move_rect();
    case state_stretching:
        return get_stretch_rect();
    // At rest the pointer has no influence, so a press outside the selection followed by a drag
    // leaves it as it was.
    default:
        return selection_rect;
    }
}

QRect capture_selection::get_move_rect() const
{
    const QPoint wanted = selection_rect.topLeft() + move_point - move_start_point;
    // The furthest that the top left corner may go: 300 pixels of selection on a screen of 1920
    // leave 0 to 1620.
    const QSize room = screen - selection_rect.size();
    return {QPoint(qBound(0, wanted.x(), room.width()), qBound(0, wanted.y(), room.height())), selection_rect.size()};
}

QRect capture_selection::get_stretch_rect() const
{
    const Qt::Edges edges = edges_of(pressed_handle);
    // An edge that belongs to the pressed handle goes with the pointer; the others stay at rest.
    const auto follow = [edges](Qt::Edge edge, int pointer, int resting) { return edges & edge ? pointer : resting; };
    const QRect& rect = selection_rect;
    // QRect::right() is the last column inside, so 1 is added to get the far edge. With left 100
    // and width 50 the edges are 100 and 150; the left handle dragged to 180 turns the selection
    // over, to 150 and a width of 30.
    return rect_from_points(
        {follow(Qt::LeftEdge, move_point.x(), rect.left()), follow(Qt::TopEdge, move_point.y(), rect.top())},
        {follow(Qt::RightEdge, move_point.x(), rect.right() + 1),
         follow(Qt::BottomEdge, move_point.y(), rect.bottom() + 1)});
}

QRect capture_selection::handle_rect(capture_handle handle) const
{
    const QRect rect = get_current_rect();
    const Qt::Edges edges = edges_of(handle);
    // A handle without a left or right edge, such as handle_top, sits at the middle of the width;
    // the same goes for the height below.
    const int x = edges & Qt::LeftEdge ? rect.left() : edges & Qt::RightEdge ? rect.right() : rect.center().x();
    const int y = edges & Qt::TopEdge ? rect.top() : edges & Qt::BottomEdge ? rect.bottom() : rect.center().y();
    return {x - handle_side / 2, y - handle_side / 2, handle_side, handle_side};
}

capture_handle capture_selection::hit_handle(QPoint point) const
{
    // Before the first press the rectangle is empty, and its handles would gather at the screen's
    // origin.
    if (state == state_none)
        return handle_none;
    // On a small selection the handles overlap; the first one wins.
    for (capture_handle handle : {handle_top_left, handle_top, handle_top_right, handle_right, handle_bottom_right,
                                  handle_bottom, handle_bottom_left, handle_left}) {
        if (handle_rect(handle).contains(point))
            return handle;
    }
    return handle_none;
}

// During a drag the pointer can go on to another monitor.
QPoint capture_selection::on_screen(QPoint point) const
{
    return {qBound(0, point.x(), screen.width() - 1), qBound(0, point.y(), screen.height() - 1)};
}

QPoint taking_last_pixels(QPoint point, QSize screen)
{
    if (point.x() >= screen.width() - 1)
        point.rx() = screen.width();
    if (point.y() >= screen.height() - 1)
        point.ry() = screen.height();
    return point;
}

QRect rect_from_points(QPoint a, QPoint b)
{
    // The size is the distance between the points, not a count that includes both: (10, 20) and
    // (10, 50) give 1 x 30.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(std::abs(a.x() - b.x()), 1),
            std::max(std::abs(a.y() - b.y()), 1)};
}

QRect scaled_by_corners(const QRect& rect, qreal ratio)
{
    const auto scaled = [ratio](QPoint corner) { return (QPointF(corner) * ratio).toPoint(); };
    // Scales the far edge rather than the last pixel, then steps back. At 1.5, columns 1 to 3
    // become 2 to 5, and a neighbour that starts at 4 starts at 6, without a gap or an overlap.
    return {scaled(rect.topLeft()), scaled(rect.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)};
}

QPoint buttons_position(const QRect& selection, const QRect& room, QSize buttons, const QRect& tool_bar)
{
    constexpr int from_right = 90;
    constexpr int gap = 14;
    constexpr int room_below = 50;
    constexpr int beside_bar = 8;
    // Near the bottom the row moves up into the selection: in a room whose bottom is 1079, it
    // starts at 1030 at the lowest.
    const QRect below({std::max(selection.right() - from_right, room.left()),
                       std::min(selection.bottom() + gap, room.bottom() + 1 - room_below)},
                      buttons);
    const QRect kept_free = tool_bar.adjusted(-beside_bar, -beside_bar, beside_bar, beside_bar);
    if (!below.intersects(kept_free))
        return below.topLeft();
    // The bar stands inside a selection that fills the screen's width, or beside a narrow one at its edge: the
    // buttons keep their row and go beside the bar, where there is room for them.
    const int left_of_bar = kept_free.left() - buttons.width();
    if (left_of_bar >= room.left())
        return {left_of_bar, below.y()};
    // Right of the bar, but pulled back so that the buttons end within the room.
    return {std::min(kept_free.right() + 1, room.right() + 1 - buttons.width()), below.y()};
}

QPoint tool_bar_position(const QRect& selection, const QRect& room, QSize tool_bar)
{
    constexpr int gap = 40;
    constexpr int room_right = 80;
    constexpr int room_left = 100;
    constexpr int bar_and_gap = 50;
    constexpr int below_top = 10;

    int x = selection.right() - bar_and_gap;
    // With the room ending at 1919, a selection whose right is 1839 still gets the bar on its
    // right, at 1879. Otherwise 100 free pixels on the left are enough, and failing both the bar
    // starts 50 pixels inside the right edge.
    if (selection.right() + room_right <= room.right())
        x = selection.right() + gap;
    else if (selection.left() - room.left() >= room_left)
        x = selection.left() - bar_and_gap;
    // A bar of several columns is wider than the room kept for it beside the selection.
    x = std::max(room.left(), std::min(x, room.right() + 1 - tool_bar.width()));
    // The outer max decides last, so a bar taller than the room starts at its top.
    return {x, std::max(room.top(), std::min(selection.top() + below_top, room.bottom() + 1 - tool_bar.height()))};
}
