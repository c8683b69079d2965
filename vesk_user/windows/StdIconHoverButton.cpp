#include "vesk_user/windows/StdIconHoverButton.h"

StdIconHoverButton::StdIconHoverButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::onToggled(bool /*bToggled*/)
{
    setIcon(QIcon(isOn() ? m_checkedHover : m_hover));
}

void StdIconHoverButton::enterEvent(QEvent* event)
{
    setIcon(QIcon(isOn() ? m_checkedHover : m_hover));
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent* event)
{
    setIcon(QIcon(isOn() ? m_checked : m_normal));
    QPushButton::leaveEvent(event);
}
