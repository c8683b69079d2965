#include "YGraphicsLineItem.h"

namespace Y_Image_Drawer_GUI {

YGraphicsLineItem::YGraphicsLineItem(QPointF position) : YGraphicsShapeItem(position, draw_line) {}

void YGraphicsLineItem::set_end_point(QPoint point)
{
    end_point = point;
    setLine(QLineF(QPointF(), point - start_point));
}

} // namespace Y_Image_Drawer_GUI
