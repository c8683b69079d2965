#include "YGraphicsTipItem.h"

#include "YGraphicsTipItemPanel.h"

#include <QGraphicsSceneMouseEvent>

namespace Y_Image_Drawer_GUI {

YGraphicsTipItem::YGraphicsTipItem(const QColor& color, int size)
    : YGraphicsItem(this, draw_badge)
    , panel(new YGraphicsTipItemPanel(color, size))
{
    setWidget(panel);
}

void YGraphicsTipItem::center_on(QPoint point)
{
    setPos(point - QPoint(panel->width() / 2, panel->height() / 2));
}

QPainterPath YGraphicsTipItem::painted_area() const
{
    QPainterPath disc;
    disc.addEllipse(rect());
    return disc;
}

bool YGraphicsTipItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        set_scene_flag(scene(), scene_flag::occupy_focus, event->type() == QEvent::FocusIn);
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

void YGraphicsTipItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!in_change_area)
        return;
    setPos(pos() + event->scenePos() - event->lastScenePos());
    set_scene_flag(scene(), scene_flag::in_move, true);
}

} // namespace Y_Image_Drawer_GUI
