#include "custom_combox.h"

#include <QAbstractItemView>
#include <QWheelEvent>

namespace {
constexpr QPoint popup_gap(0, 5);
}

custom_combox::custom_combox(QWidget* parent) : QComboBox(parent) {}

void custom_combox::showPopup()
{
    QComboBox::showPopup();
    if (count() == 0)
        return; // Qt opens no list then
    QWidget* popup = view()->window();
    popup->move(popup->pos() + popup_gap);
    popup->show();
}

void custom_combox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
