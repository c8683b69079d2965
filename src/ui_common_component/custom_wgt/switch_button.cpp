/*
 * Keeps an on/off state that paintEvent shows by drawing one of two pictures. A release after a
 * left press flips it, then emits clicked and switchBtnStatu, in that order.
 */
#include "switch_button.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

switch_button::switch_button(QWidget* parent) : QPushButton(parent) {}

bool switch_button::set_images(const QString& on_path, const QString& off_path)
{
    if (!m_on_image.load(on_path) || !m_off_image.load(off_path))
        return false;
    setFixedSize(m_on_image.width(), m_off_image.height());
    update();
    return true;
}

void switch_button::set_status(bool on)
{
    m_on = on;
    update();
}

void switch_button::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void switch_button::mouseReleaseEvent(QMouseEvent*)
{
    // Clears the flag as it reads it, so one press toggles no more than once.
    if (!std::exchange(m_pressed, false))
        return;
    set_status(!m_on);
    emit clicked(false);
    emit switchBtnStatu(m_on);
}

void switch_button::paintEvent(QPaintEvent*)
{
    // The picture is scaled to the widget's current size.
    QPainter(this).drawPixmap(rect(), m_on ? m_on_image : m_off_image);
}
