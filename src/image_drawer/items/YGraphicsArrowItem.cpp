/*
 * Computes the outline of an arrow and keeps an item's polygon in step with its two ends. The tail
 * is the item's position and the head is end_point in scene coordinates; when either moves, the
 * polygon is built again relative to the tail.
 */
#include "YGraphicsArrowItem.h"

#include <cmath>

namespace Y_Image_Drawer_GUI {

namespace {

enum ArrowDrag { drag_tail = 1, drag_head = 2 };

constexpr int head_lengths[] = {15, 21, 31};

/// Turns a point of an arrow that points along the x axis so that the arrow points at `tip`.
QPoint rotate_arrow_point(int along, int across, QPoint tip)
{
    // The tip must not be (0, 0), which would divide by zero; arrow_points returns early for it.
    const double length = std::hypot(tip.x(), tip.y());
    const double cosine = std::abs(tip.x()) / length;
    const double sine = std::abs(tip.y()) / length;
    // The turn is computed for one quarter and mirrored by the signs of the tip. For the tip (30,
    // 40) the length is 50, the cosine 0.6 and the sine 0.8, so the point 50 along and 0 across
    // lands on (30, 40).
    return {(tip.x() < 0 ? -1 : 1) * qRound(along * cosine + across * sine),
            (tip.y() > 0 ? -1 : 1) * qRound(-along * sine + across * cosine)};
}

} // namespace

QPolygon arrow_points(QPoint tip, int level)
{
    if (tip.isNull())
        return {};
    const int length = qRound(std::hypot(tip.x(), tip.y()));
    // Levels outside 1 to 3 take the nearest one. Level 2 has a head of 21, so an arrow of length
    // 50 has its neck at 29, barbs 10 to either side and a shaft reaching 5.
    const int head = head_lengths[std::clamp(level, 1, 3) - 1];
    const int neck = length - head;
    const int barb = head / 2;
    const int shaft = barb / 2;
    // Goes from the tail up one side to the tip and back down the other; the shaft starts as a
    // point and widens towards the neck.
    return QVector<QPoint>{{0, 0},
                           rotate_arrow_point(neck, -shaft, tip),
                           rotate_arrow_point(neck, -barb, tip),
                           rotate_arrow_point(length, 0, tip),
                           rotate_arrow_point(neck, barb, tip),
                           rotate_arrow_point(neck, shaft, tip)};
}

YGraphicsArrowItem::YGraphicsArrowItem(QPointF position) : YGraphicsShapeItem(position, draw_arrow) {}

void YGraphicsArrowItem::set_end_point(QPoint point)
{
    end_point = point;
    build_arrow();
}

void YGraphicsArrowItem::build_arrow()
{
    setPolygon(arrow_points(end_point - pos().toPoint(), arrow_level));
}

void YGraphicsArrowItem::update_handle_points()
{
    handle_points = {pos(), end_point};
}

Qt::CursorShape YGraphicsArrowItem::handle_cursor(int index) const
{
    return index == 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

QPen YGraphicsArrowItem::handle_pen() const
{
    // The arrow's colour is that of its fill, so the handles take it from the brush.
    return {brush().color(), 1};
}

void YGraphicsArrowItem::begin_handle_drag(int index)
{
    drag_mode = index == 0 ? drag_tail : drag_head;
}

void YGraphicsArrowItem::drag_handle_to(QPointF point)
{
    if (drag_mode == drag_tail)
        setPos(point);
    else
        end_point = point.toPoint();
    // Needed for the tail too: moving the item carries the old polygon along, and the tip would
    // leave end_point.
    build_arrow();
}

} // namespace Y_Image_Drawer_GUI
