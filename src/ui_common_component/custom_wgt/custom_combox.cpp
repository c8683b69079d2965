/*
 * Replaces parts of QComboBox's painting, sizing and event handling so that the closed box
 * shortens its text before the arrow. text_right() finds where the text must end; sizeHint() and
 * shown_text() both build on it, so the hinted width and the shortening agree. paintEvent() draws
 * the shortened text, and event() compares the same text with the full choice to decide on a tool
 * tip.
 */
#include "custom_combox.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>

namespace {
constexpr QPoint popup_gap(0, 5);
constexpr int arrow_gap = 4; // between a shortened text and the arrow
} // namespace

custom_combox::custom_combox(QWidget* parent) : QComboBox(parent) {}

void custom_combox::showPopup()
{
    QComboBox::showPopup();
    if (count() == 0)
        return; // Qt opens no list then
    // The base class has placed the list by now, so the gap is added to its final position.
    QWidget* popup = view()->window();
    popup->move(popup->pos() + popup_gap);
    popup->show();
}

QString custom_combox::shown_text() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return shown_text(option);
}

// The result is exclusive, one past the last usable pixel. With a field from 0 to 99 and an arrow
// starting at 80 it is 76; with the arrow outside the field it is 100.
int custom_combox::text_right(const QStyleOptionComboBox& option) const
{
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    if (arrow.isValid() && arrow.left() > field.left() && arrow.left() <= field.right())
        return arrow.left() - arrow_gap;
    return field.right() + 1;
}

QSize custom_combox::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Measures the field and arrow at the hinted size, not at the size the box has now.
    option.rect.setSize(hint);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    hint.rwidth() += field.right() + 1 - text_right(option);
    return hint;
}

QString custom_combox::shown_text(const QStyleOptionComboBox& option) const
{
    // An editable box shows its text in a line edit, so nothing is shortened here.
    if (isEditable())
        return option.currentText;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = text_right(option) - field.left();
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4; // the gap that the styles leave after an icon
    // A box narrower than its icon would give a negative room, hence the floor of 0.
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, qMax(0, room));
}

bool custom_combox::event(QEvent* event)
{
    // A tool tip set on the box takes precedence over the automatic one.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString whole = currentText();
        if (shown_text() != whole) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, this);
            return true;
        }
    }
    return QComboBox::event(event);
}

void custom_combox::paintEvent(QPaintEvent* /*event*/)
{
    // As QComboBox paints itself, with the choice shortened to its room.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::ButtonText).color().lighter());
        option.currentText = placeholderText();
    }
    // Comes after the placeholder is filled in, so that a long placeholder is shortened too.
    option.currentText = shown_text(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void custom_combox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent widget, and the choice stays as it is.
    event->ignore();
}
