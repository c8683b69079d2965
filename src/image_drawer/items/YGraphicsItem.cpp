/*
 * Holds what the drawings have in common: a geometry given by two points, the resize handles, and
 * the cursor over the area by which they are dragged. Handles are made when first shown, then
 * reused, and belong to this object although the scene displays them. Their mouse events come back
 * through move_handle, which keeps track of the drag, while virtual methods do the reshaping.
 */
#include "YGraphicsItem.h"

#include "YGraphicsChangeItem.h"

#include <QCursor>
#include <QGraphicsScene>

namespace Y_Image_Drawer_GUI {

YGraphicsItem::YGraphicsItem(QGraphicsItem* item, DrawType type) : draw_type(type), item(item)
{
    item->setAcceptHoverEvents(true);
    item->setFlag(QGraphicsItem::ItemIsFocusable);
}

YGraphicsItem::~YGraphicsItem()
{
    // The handles are separate items in the scene, not children, so they wouldn't go with the
    // drawing by themselves.
    remove_handles();
}

void YGraphicsItem::set_end_point(QPoint point)
{
    if (point == end_point)
        return;
    end_point = point;
    set_item_rect(rect_between(start_point, point));
}

void YGraphicsItem::show_handles()
{
    // Handles need a scene to stand in; a drawing that was undone has none.
    if (!item->scene())
        return;
    update_handle_points();
    for (int i = 0; i < handle_points.size(); ++i) {
        // With four points the first call makes four handles, and later calls just move and
        // restyle them.
        if (i == handles.size()) {
            handles.append(new YGraphicsChangeItem(this));
            handles[i]->setCursor(handle_cursor(i));
            item->scene()->addItem(handles[i]);
        }
        handles[i]->setPos(handle_points[i]);
        handles[i]->setPen(handle_pen());
        handles[i]->show();
    }
}

void YGraphicsItem::hide_handles()
{
    for (YGraphicsChangeItem* handle : qAsConst(handles))
        handle->hide();
}

void YGraphicsItem::remove_handles()
{
    // The list is emptied first, since each handle's destructor removes itself from it and would
    // change it during the loop.
    qDeleteAll(std::exchange(handles, {}));
    drag_handle = nullptr;
    drag_mode = 0;
}

void YGraphicsItem::move_handle(QPointF pos, YGraphicsChangeItem* handle)
{
    // No handle means that the mouse was released.
    if (!handle) {
        drag_mode = 0;
        drag_handle = nullptr;
        item->setFocus(Qt::OtherFocusReason);
    } else if (handle == drag_handle) {
        drag_handle_to(pos);
        // Reshaping may move the other handles' points as well, so the whole set is placed again.
        show_handles();
    } else {
        drag_handle = handle;
        // The press only prepares the drag; its position isn't used.
        begin_handle_drag(handles.indexOf(handle));
    }
}

bool YGraphicsItem::is_handle_hovered() const
{
    return std::any_of(handles.begin(), handles.end(), [](const auto* handle) { return handle->is_hovered(); });
}

void YGraphicsItem::shift(QPoint offset)
{
    item->moveBy(offset.x(), offset.y());
    // Both points are in scene coordinates and must go along, or the next reshaping would start
    // from the old place.
    start_point += offset;
    end_point += offset;
    for (YGraphicsChangeItem* handle : qAsConst(handles))
        handle->moveBy(offset.x(), offset.y());
}

QPainterPath YGraphicsItem::painted_area() const
{
    return item->shape();
}

void YGraphicsItem::set_change_area(bool inside)
{
    in_change_area = inside;
    set_scene_flag(item->scene(), scene_flag::in_change_area, inside);
    if (inside)
        item->setCursor(Qt::SizeAllCursor);
    else
        item->unsetCursor();
}

QRect rect_between(QPoint a, QPoint b)
{
    // Both corners count as inside, so (2, 3) and (5, 3) give 4 x 1.
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

QPainterPath stroke_area(const QPainterPath& path, const QPen& pen)
{
    // Turns the line into an area as wide as the pen, leaving out the inside of a closed path.
    return QPainterPathStroker(pen).createStroke(path);
}

} // namespace Y_Image_Drawer_GUI
