#pragma once

#include "YGraphicsShapeItem.h"

namespace Y_Image_Drawer_GUI {

/// A straight line; it can be dragged but has no handles.
class YGraphicsLineItem : public YGraphicsShapeItem<QGraphicsLineItem>
{
public:
    explicit YGraphicsLineItem(QPointF position);

    void set_end_point(QPoint point) override;
};

} // namespace Y_Image_Drawer_GUI
