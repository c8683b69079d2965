/*
 * Toggles on a left press followed by a release, and swaps the icon through show_state. Both mouse
 * handlers bypass QPushButton, so clicked is emitted here by hand.
 */
#include "switch_btn.h"

#include <QDateTime>
#include <QMouseEvent>

#include <utility>

switch_btn::switch_btn(QWidget* parent) : QPushButton(parent) {}

bool switch_btn::set_icons(const QString& on_icon, const QString& off_icon)
{
    m_on_icon = on_icon;
    m_off_icon = off_icon;
    setStyleSheet("QPushButton{background:transparent;border:0px;outline: none;}");
    show_state(m_on);
    return true;
}

void switch_btn::set_status(bool on)
{
    if (on == m_on)
        return;
    show_state(on);
    emit switchBtnStatu(m_on);
}

void switch_btn::set_disabled_icon(const QString& icon)
{
    setEnabled(false);
    setIcon(QIcon(icon));
}

void switch_btn::show_state(bool on)
{
    m_on = on;
    setIcon(QIcon(on ? m_on_icon : m_off_icon));
}

void switch_btn::mousePressEvent(QMouseEvent* event)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Whole seconds are compared: presses at 10.1 and 10.9 count once, but 10.9 and 11.1 count
    // twice.
    if (event->button() != Qt::LeftButton || now == m_last_press)
        return;
    m_last_press = now;
    m_pressed = true;
}

void switch_btn::mouseReleaseEvent(QMouseEvent*)
{
    // Takes and clears the flag, so a release whose press was refused does nothing.
    if (!std::exchange(m_pressed, false))
        return;
    show_state(!m_on);
    emit clicked(false);
    emit switchBtnStatu(m_on);
}
