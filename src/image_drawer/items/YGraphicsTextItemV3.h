#pragma once

#include "YGraphicsItem.h"

namespace Y_Image_Drawer_GUI {

/// A text box that is edited in place and moved by dragging.
class YGraphicsTextItemV3 : public QGraphicsTextItem, public YGraphicsItem
{
public:
    explicit YGraphicsTextItemV3(int point_size);

    void set_text_color(const QColor& color) { setDefaultTextColor(color); }
    void set_font_size(int point_size);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent*) override {}
    void focusOutEvent(QFocusEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void move_cursor_to_end();

    QPointF press_scene_pos;
    QPointF press_item_pos;
};

} // namespace Y_Image_Drawer_GUI
