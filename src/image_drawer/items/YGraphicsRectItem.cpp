#include "YGraphicsRectItem.h"

namespace Y_Image_Drawer_GUI {

YGraphicsRectItem::YGraphicsRectItem(QPointF position, QSizeF size)
    : YGraphicsBoxItem(position, size, draw_rectangle,
                       {BoxHandle::top_left, BoxHandle::top_right, BoxHandle::bottom_left, BoxHandle::bottom_right,
                        BoxHandle::top, BoxHandle::bottom, BoxHandle::left, BoxHandle::right})
{
}

QPainterPath YGraphicsRectItem::painted_area() const
{
    QPainterPath outline;
    outline.addRect(rect());
    return stroke_area(outline, pen());
}

bool YGraphicsRectItem::is_change_area(QPointF point) const
{
    const qreal band = pen().widthF();
    const auto near_an_edge = [band](qreal value, qreal low, qreal high) {
        return (low <= value && value <= low + band) || (high - band <= value && value <= high);
    };
    return near_an_edge(point.x(), rect().left(), rect().right()) ||
           near_an_edge(point.y(), rect().top(), rect().bottom());
}

} // namespace Y_Image_Drawer_GUI
