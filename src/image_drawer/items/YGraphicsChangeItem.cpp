/*
 * Passes the mouse on a resize handle to the drawing it belongs to. Press and move make the same
 * call: the owner takes the first one from a handle as the start of a drag and later ones as its
 * steps, until a null handle ends it.
 */
#include "YGraphicsChangeItem.h"

#include "YGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>

namespace Y_Image_Drawer_GUI {

namespace {
constexpr qreal radius = 3;
constexpr qreal above_the_drawings = 1;
} // namespace

YGraphicsChangeItem::YGraphicsChangeItem(YGraphicsItem* owner)
    : QGraphicsEllipseItem(-radius, -radius, 2 * radius, 2 * radius)
    , owner(owner)
{
    setBrush(Qt::white);
    setAcceptHoverEvents(true);
    setZValue(above_the_drawings);
}

YGraphicsChangeItem::~YGraphicsChangeItem()
{
    // A scene that is destroyed with its items may delete a handle before its owner.
    owner->handles.removeOne(this);
}

void YGraphicsChangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler is left out: it ignores a press on an item that can't be selected or moved,
    // and the moves and the release would then not arrive here.
    owner->move_handle(event->scenePos(), this);
}

void YGraphicsChangeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    owner->move_handle(event->scenePos(), this);
}

void YGraphicsChangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    owner->move_handle({}, nullptr);
}

void YGraphicsChangeItem::set_hovered(bool value)
{
    hovered = value;
    set_scene_flag(scene(), scene_flag::in_change_area, value);
}

} // namespace Y_Image_Drawer_GUI
