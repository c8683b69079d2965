#include "YGraphicsTextItemV3.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>

namespace Y_Image_Drawer_GUI {

namespace {
constexpr qreal dash_length = 6;
}

YGraphicsTextItemV3::YGraphicsTextItemV3(int point_size) : YGraphicsItem(this, draw_text)
{
    set_font_size(point_size);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setPlainText(" ");
    move_cursor_to_end();
}

void YGraphicsTextItemV3::set_font_size(int point_size)
{
    setFont(QFont("Poppins", point_size));
}

void YGraphicsTextItemV3::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Without a state Qt draws no focus frame of its own.
    QStyleOptionGraphicsItem plain = *option;
    plain.state = QStyle::State_None;
    QGraphicsTextItem::paint(painter, &plain, widget);
    if (!hasFocus())
        return;

    QPen dashes(Qt::red, 1);
    dashes.setDashPattern({dash_length, dash_length});
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setPen(dashes);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(1, 1, -1, -1));
}

void YGraphicsTextItemV3::focusOutEvent(QFocusEvent* event)
{
    move_cursor_to_end(); // A selection would stay highlighted, also in a saved picture.
    setTextInteractionFlags(Qt::NoTextInteraction);
    set_change_area(false);
    set_scene_flag(scene(), scene_flag::in_move, true);
    QGraphicsTextItem::focusOutEvent(event);
}

void YGraphicsTextItemV3::hoverMoveEvent(QGraphicsSceneHoverEvent*)
{
    if (!mouse_mode)
        set_change_area(true);
}

void YGraphicsTextItemV3::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (!hasFocus())
        set_change_area(false);
}

void YGraphicsTextItemV3::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QGraphicsTextItem::keyPressEvent(event);
        return;
    }
    setPlainText(toPlainText() + '\n');
    move_cursor_to_end();
}

void YGraphicsTextItemV3::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::OtherFocusReason);
    }
    press_scene_pos = event->scenePos();
    press_item_pos = pos();
    QGraphicsTextItem::mousePressEvent(event);
}

void YGraphicsTextItemV3::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (in_change_area)
        setPos(press_item_pos + event->scenePos() - press_scene_pos);
}

void YGraphicsTextItemV3::move_cursor_to_end()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

} // namespace Y_Image_Drawer_GUI
