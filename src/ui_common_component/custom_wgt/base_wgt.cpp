#include "base_wgt.h"

#include "frameless.h"

namespace {
constexpr int shadow_alpha = 60;
}

base_wgt::base_wgt(QWidget* parent) : movable_panel(parent) {}

void base_wgt::set_shadow_effect(QWidget* body, int radius)
{
    frameless::make_shadowed(this, body, radius, shadow_alpha);
}

void base_wgt::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    movable_panel::mousePressEvent(event);
}
