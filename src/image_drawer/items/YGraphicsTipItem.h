#pragma once

#include "YGraphicsItem.h"

#include <QGraphicsProxyWidget>

namespace Y_Image_Drawer_GUI {

class YGraphicsTipItemPanel;

/// A numbered badge, moved by dragging.
class YGraphicsTipItem : public QGraphicsProxyWidget, public YGraphicsItem
{
public:
    YGraphicsTipItem(const QColor& color, int size);

    void center_on(QPoint point);
    QPainterPath painted_area() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent*) override { set_change_area(true); }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { set_change_area(false); }
    // Clicks stop here and do not reach the panel.
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}

private:
    YGraphicsTipItemPanel* const panel;
};

} // namespace Y_Image_Drawer_GUI
