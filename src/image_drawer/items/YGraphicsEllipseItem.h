#pragma once

#include "YGraphicsBoxItem.h"

namespace Y_Image_Drawer_GUI {

/// An ellipse with four handles, dragged by its outline.
class YGraphicsEllipseItem : public YGraphicsBoxItem<QGraphicsEllipseItem>
{
public:
    YGraphicsEllipseItem(QPointF position, QSizeF size);

    QPainterPath painted_area() const override;

protected:
    bool is_change_area(QPointF point) const override;
};

} // namespace Y_Image_Drawer_GUI
