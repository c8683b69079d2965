/*
 * Gives shapes that fill a rectangle their geometry and resizing. The item's position is the top
 * left corner and its own rectangle starts at (0, 0), so position and size together describe the
 * box in the scene. A handle is known by its index in box_handles, which links its point, its
 * cursor and its drag.
 */
#pragma once

#include "YGraphicsShapeItem.h"
#include "box_handles.h"

namespace Y_Image_Drawer_GUI {

/// A hollow shape that fills a box and is resized by handles on that box.
template <class Base>
class YGraphicsBoxItem : public YGraphicsShapeItem<Base>
{
protected:
    YGraphicsBoxItem(QPointF position, QSizeF size, DrawType type, QVector<BoxHandle> box_handles)
        : YGraphicsShapeItem<Base>(position, type)
        , box_handles(std::move(box_handles))
    {
        // Members of a base that depends on a template parameter are found only through this->.
        this->setRect(QRectF(QPointF(), size));
    }

    void set_item_rect(QRect rect) override
    {
        this->setPos(rect.topLeft());
        this->setRect(0, 0, rect.width(), rect.height());
    }

    void update_handle_points() override
    {
        this->handle_points.clear();
        // Keeps the order of box_handles, on which the indices in the methods below rely.
        for (BoxHandle handle : box_handles)
            this->handle_points.append(box_handle_point(box(), handle));
    }

    Qt::CursorShape handle_cursor(int index) const override { return box_handle_cursor(box_handles[index]); }

    QPen handle_pen() const override
    {
        // Handles share the shape's colour, but stay thin however thick its line is.
        QPen thin = this->pen();
        thin.setWidth(1);
        return thin;
    }

    void begin_handle_drag(int index) override
    {
        this->drag_mode = box_handle_drag(box_handles[index]);
        // Taken once at the start of the drag, as the box itself changes with every move.
        this->start_point = fixed_corner(box().toRect(), box_handles[index]);
    }

    void drag_handle_to(QPointF pos) override
    {
        this->end_point = pos.toPoint();
        set_item_rect(dragged_box(this->pos().toPoint(), this->start_point, BoxDrag(this->drag_mode), this->end_point));
    }

private:
    QRectF box() const { return {this->pos(), this->rect().size()}; }

    const QVector<BoxHandle> box_handles;
};

} // namespace Y_Image_Drawer_GUI
