#include "box_handles.h"

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

namespace {

struct HandleTraits {
    QPointF place; ///< As fractions of the box's width and height.
    Qt::CursorShape cursor;
    BoxDrag drag;
    QPoint (QRect::*fixed_corner)() const;
};

const HandleTraits& traits(BoxHandle handle)
{
    static const HandleTraits table[] = {
        {{0, 0}, Qt::SizeFDiagCursor, drag_corner, &QRect::bottomRight},
        {{1, 0}, Qt::SizeBDiagCursor, drag_corner, &QRect::bottomLeft},
        {{0, 1}, Qt::SizeBDiagCursor, drag_corner, &QRect::topRight},
        {{1, 1}, Qt::SizeFDiagCursor, drag_corner, &QRect::topLeft},
        {{0.5, 0}, Qt::SizeVerCursor, drag_height, &QRect::bottomRight},
        {{0.5, 1}, Qt::SizeVerCursor, drag_height, &QRect::topRight},
        {{0, 0.5}, Qt::SizeHorCursor, drag_width, &QRect::bottomRight},
        {{1, 0.5}, Qt::SizeHorCursor, drag_width, &QRect::bottomLeft},
    };
    return table[static_cast<int>(handle)];
}

} // namespace

QPointF box_handle_point(const QRectF& box, BoxHandle handle)
{
    const QPointF place = traits(handle).place;
    return box.topLeft() + QPointF(box.width() * place.x(), box.height() * place.y());
}

Qt::CursorShape box_handle_cursor(BoxHandle handle)
{
    return traits(handle).cursor;
}

BoxDrag box_handle_drag(BoxHandle handle)
{
    return traits(handle).drag;
}

QPoint fixed_corner(const QRect& box, BoxHandle handle)
{
    return (box.*traits(handle).fixed_corner)();
}

QRect dragged_box(QPoint top_left, QPoint fixed, BoxDrag drag, QPoint pointer)
{
    return rect_between(
        fixed, {drag == drag_height ? top_left.x() : pointer.x(), drag == drag_width ? top_left.y() : pointer.y()});
}

} // namespace Y_Image_Drawer_GUI
