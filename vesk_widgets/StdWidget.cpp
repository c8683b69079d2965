/*
 * Reports a widget's events as signals. Those for enter, leave and lost focus go out before
 * QWidget handles the event, those for clicks and resizing after it.
 */
#include "vesk_widgets/StdWidget.h"

#include <QStyleOption>
#include <QStylePainter>

void StdWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::focusOutEvent(QFocusEvent* event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::enterEvent(QEvent* event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent* event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

void StdWidget::paintEvent(QPaintEvent* /*event*/)
{
    // A subclass of QWidget does not paint its style-sheet background by itself; this primitive
    // does.
    QStyleOption option;
    option.initFrom(this);
    QStylePainter(this).drawPrimitive(QStyle::PE_Widget, option);
}

void StdWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The event lives only during this call, so receivers need a direct connection and must not
    // keep the pointer.
    emit resized(event);
}
