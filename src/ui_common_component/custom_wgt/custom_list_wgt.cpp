/*
 * Passes the vertical scroll bar's movements on as signals and lets an outside slider drive it
 * through the setters. A value set from outside comes back through slot_slider_changed(), but only
 * if it differs from the current one, so two coupled sliders settle.
 */
#include "custom_list_wgt.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int row_height = 40;
}

custom_list_wgt::custom_list_wgt(QWidget* parent) : QListWidget(parent)
{
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &custom_list_wgt::slot_slider_changed);
}

int custom_list_wgt::slider_value() const
{
    return verticalScrollBar()->value();
}

void custom_list_wgt::set_slider_value(int value)
{
    verticalScrollBar()->setValue(value);
}

void custom_list_wgt::set_slider_range(int maximum, int minimum)
{
    verticalScrollBar()->setRange(minimum, maximum);
}

void custom_list_wgt::slot_slider_changed(int p)
{
    if (p == verticalScrollBar()->maximum())
        emit sig_slider_max_value();
    emit sig_slider_changed(p);
}

void custom_list_wgt::wheelEvent(QWheelEvent* event)
{
    // Such a list cannot scroll, so its bar never reports the end. Five rows make 200 pixels,
    // which in a list 300 high asks for more.
    if (event->angleDelta().y() < 0 && count() * row_height < height())
        emit sig_load_more_item();
    QListWidget::wheelEvent(event);
}

void custom_list_wgt::showEvent(QShowEvent* event)
{
    emit sig_show_scroll_bar(true);
    QListWidget::showEvent(event);
}

void custom_list_wgt::hideEvent(QHideEvent* event)
{
    emit sig_show_scroll_bar(false);
    QListWidget::hideEvent(event);
}
