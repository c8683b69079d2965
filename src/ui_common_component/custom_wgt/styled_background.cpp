/*
 * Helpers for widgets whose look comes from a style sheet.
 */
#include "styled_background.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

void paint_styled_background(QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

void set_style_state(QWidget* widget, const char* name, const QVariant& value)
{
    if (widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    // A changed property alone does not make Qt match the sheet's selectors again; unpolishing and
    // polishing the widget does.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
