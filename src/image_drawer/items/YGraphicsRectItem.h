#pragma once

#include "YGraphicsBoxItem.h"

namespace Y_Image_Drawer_GUI {

/// A rectangle with eight handles, dragged by its edges.
class YGraphicsRectItem : public YGraphicsBoxItem<QGraphicsRectItem>
{
public:
    YGraphicsRectItem(QPointF position, QSizeF size);

    QPainterPath painted_area() const override;

protected:
    bool is_change_area(QPointF point) const override;
};

} // namespace Y_Image_Drawer_GUI
