#pragma once

// The geometry of resizing a rectangle or an ellipse by a handle on its bounding box.

#include <QRectF>

namespace Y_Image_Drawer_GUI {

enum class BoxHandle { top_left, top_right, bottom_left, bottom_right, top, bottom, left, right };

/// What dragging a handle changes.
enum BoxDrag : int { drag_corner = 1, drag_height = 2, drag_width = 3 };

QPointF box_handle_point(const QRectF& box, BoxHandle handle);
Qt::CursorShape box_handle_cursor(BoxHandle handle);
BoxDrag box_handle_drag(BoxHandle handle);

/// The corner that stays in place while `handle` is dragged.
QPoint fixed_corner(const QRect& box, BoxHandle handle);

/// The box after a drag step. Dragging past the fixed corner flips it.
QRect dragged_box(QPoint top_left, QPoint fixed, BoxDrag drag, QPoint pointer);

} // namespace Y_Image_Drawer_GUI
