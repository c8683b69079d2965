/*
 * Declares the circle that stands for one grip of a drawing, passes its mouse events to that
 * drawing and remembers whether the pointer is over it.
 */
#pragma once

#include <QGraphicsEllipseItem>

namespace Y_Image_Drawer_GUI {

class YGraphicsItem;

/// A resize handle: a small white circle whose drag reshapes its owner.
class YGraphicsChangeItem : public QGraphicsEllipseItem
{
public:
    // Doesn't put the handle into a scene; the owner does that when it shows its handles.
    explicit YGraphicsChangeItem(YGraphicsItem* owner);
    ~YGraphicsChangeItem() override;

    bool is_hovered() const { return hovered; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override { set_hovered(true); }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { set_hovered(false); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void set_hovered(bool value);

    // Must outlive the handle, whose destructor takes itself out of the owner's list.
    YGraphicsItem* const owner;
    bool hovered = false;
};

} // namespace Y_Image_Drawer_GUI
