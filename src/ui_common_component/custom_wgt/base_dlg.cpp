#include "base_dlg.h"

#include "frameless.h"

namespace {
constexpr int shadow_alpha = 38;
}

base_dlg::base_dlg(QWidget* parent) : movable_panel(parent) {}

void base_dlg::set_shadow_effect(QWidget* body, int radius)
{
    setWindowFlags(Qt::FramelessWindowHint); // drops the dialog type too: a dialog with a parent becomes its child
    frameless::make_shadowed(this, body, radius, shadow_alpha);
}

void base_dlg::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    movable_panel::mousePressEvent(event);
}
