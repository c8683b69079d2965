/*
 * Sets up an ellipse with a handle at the middle of each side, and tells its line from its hollow
 * inside.
 */
#include "YGraphicsEllipseItem.h"

namespace Y_Image_Drawer_GUI {

YGraphicsEllipseItem::YGraphicsEllipseItem(QPointF position, QSizeF size)
    : YGraphicsBoxItem(position, size, draw_ellipse,
                       {BoxHandle::top, BoxHandle::bottom, BoxHandle::left, BoxHandle::right})
{
}

QPainterPath YGraphicsEllipseItem::painted_area() const
{
    QPainterPath outline;
    outline.addEllipse(rect());
    return stroke_area(outline, pen());
}

bool YGraphicsEllipseItem::is_change_area(QPointF point) const
{
    const qreal band = pen().widthF();
    const QPainterPath filled = shape();
    // Near the line the square around the point sticks out of the shape; deeper inside it fits
    // whole, and the point doesn't count.
    return filled.contains(point) && !filled.contains(QRectF(point.x() - band, point.y() - band, band + 1, band + 1));
}

} // namespace Y_Image_Drawer_GUI
