#include "frameless.h"

#include "platform/desktop/window_effects.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace {

constexpr QPointF shadow_offset(1, 1);
constexpr qreal shadow_blur = 15;

void make_translucent(QWidget* window, Qt::WindowFlags more_flags, QWidget* body, int radius)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint | more_flags);
    window->setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(window, body, radius);
}

} // namespace

void frameless::make_shadowed(QWidget* window, QWidget* body, int radius, int shadow_alpha)
{
    make_translucent(window, {}, body, radius);
    auto* shadow = new QGraphicsDropShadowEffect(window);
    shadow->setOffset(shadow_offset);
    shadow->setColor({0, 0, 0, shadow_alpha});
    shadow->setBlurRadius(shadow_blur);
    body->setGraphicsEffect(shadow);
}

void frameless::make_popup(QWidget* window, QWidget* body, int radius)
{
    make_translucent(window, Qt::Popup | Qt::NoDropShadowWindowHint, body, radius);
}
