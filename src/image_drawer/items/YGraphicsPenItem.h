#pragma once

#include "YGraphicsShapeItem.h"

namespace Y_Image_Drawer_GUI {

/// A free-hand stroke of the pen or the highlighter. It stays where it was drawn.
class YGraphicsPenItem : public YGraphicsShapeItem<QGraphicsPathItem>
{
public:
    explicit YGraphicsPenItem(QPointF position);

    void set_end_point(QPoint point) override;
    QPainterPath painted_area() const override;

protected:
    bool is_change_area(QPointF) const override { return false; }

private:
    void rebuild_path();

    QVector<QPoint> path_points; ///< In item coordinates.
};

} // namespace Y_Image_Drawer_GUI
