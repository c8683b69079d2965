#include "YGraphicsPenItem.h"

namespace Y_Image_Drawer_GUI {

YGraphicsPenItem::YGraphicsPenItem(QPointF position) : YGraphicsShapeItem(position, draw_pen) {}

void YGraphicsPenItem::set_end_point(QPoint point)
{
    if (point == end_point)
        return;
    end_point = point;
    path_points.append(point - start_point);
    rebuild_path();
}

QPainterPath YGraphicsPenItem::painted_area() const
{
    return stroke_area(path(), pen());
}

void YGraphicsPenItem::rebuild_path()
{
    QPainterPath stroke;
    for (QPoint point : qAsConst(path_points))
        stroke.lineTo(point);
    setPath(stroke);
}

} // namespace Y_Image_Drawer_GUI
