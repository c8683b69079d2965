#pragma once

#include "YGraphicsShapeItem.h"

namespace Y_Image_Drawer_GUI {

/// A filled arrow from the item's position to `end_point`, with a handle at either end.
class YGraphicsArrowItem : public YGraphicsShapeItem<QGraphicsPolygonItem>
{
public:
    explicit YGraphicsArrowItem(QPointF position);

    void set_end_point(QPoint point) override;
    void build_arrow();

protected:
    void update_handle_points() override;
    Qt::CursorShape handle_cursor(int index) const override;
    QPen handle_pen() const override;
    void begin_handle_drag(int index) override;
    void drag_handle_to(QPointF point) override;
    void drag_body(QPointF offset) override { shift(offset.toPoint()); }
};

/// The outline of an arrow from (0, 0) to `tip` with a head of `level` 1 to 3; empty for an arrow without length.
QPolygon arrow_points(QPoint tip, int level);

} // namespace Y_Image_Drawer_GUI
