#pragma once

#include "YGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>

namespace Y_Image_Drawer_GUI {

/// The focus, hover and drag handling of the shapes. `Base` is the Qt item that draws the shape.
template <class Base>
class YGraphicsShapeItem : public Base, public YGraphicsItem
{
protected:
    YGraphicsShapeItem(QPointF position, DrawType type) : YGraphicsItem(this, type) { this->setPos(position); }

    /// Whether a press at this point of the shape drags it; elsewhere it starts a new drawing.
    virtual bool is_change_area(QPointF) const { return true; }
    virtual void drag_body(QPointF offset) { this->moveBy(offset.x(), offset.y()); }

    void focusInEvent(QFocusEvent*) override { show_handles(); }

    void focusOutEvent(QFocusEvent*) override
    {
        // A press on a handle takes the focus away; its release gives it back.
        if (!is_handle_hovered())
            hide_handles();
    }

    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override
    {
        if (!mouse_mode)
            set_change_area(is_change_area(event->pos()));
    }

    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { set_change_area(false); }

    void mousePressEvent(QGraphicsSceneMouseEvent*) override { hide_handles(); }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (in_change_area && drag_mode == 0)
            drag_body(event->scenePos() - event->lastScenePos());
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override
    {
        if (in_change_area)
            show_handles();
    }

    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value) override
    {
        if (change == QGraphicsItem::ItemSceneHasChanged)
            remove_handles();
        return Base::itemChange(change, value);
    }
};

} // namespace Y_Image_Drawer_GUI
