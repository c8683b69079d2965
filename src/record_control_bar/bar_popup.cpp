/*
 * Draws a white pop-up whose triangular pointer touches the top or bottom edge. pointer() supplies
 * the triangle both to the painting and to the window's mask, so the two agree. set_panel() needs
 * the form's final size, because it fixes the window at the size it has then.
 */
#include "record_control_bar/bar_popup.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"
#include "ui_common_component/custom_wgt/frameless.h"

#include <QPainter>

namespace {
constexpr int pointer_half_width = 5;
constexpr int pointer_height = 6;
constexpr int corner_radius = 4;
constexpr int shadow_alpha = 38;
} // namespace

bar_popup::bar_popup(int pointer_x, QWidget* parent) : QWidget(parent), pointer_tip_x(pointer_x)
{
    make_overlay_window(this);
}

void bar_popup::set_pointer_up(bool up)
{
    pointer_up = up;
    update();
}

QPolygon bar_popup::pointer() const
{
    // At a height of 200, the base lies at y = 6 and the tip at 0 when pointing up, or at 194 and
    // 200 when pointing down.
    const int base = pointer_up ? pointer_height : height() - pointer_height;
    const int tip = pointer_up ? 0 : height();
    return QPolygon(
        {{pointer_tip_x - pointer_half_width, base}, {pointer_tip_x, tip}, {pointer_tip_x + pointer_half_width, base}});
}

void bar_popup::set_panel(QWidget* panel)
{
    setFixedSize(size());
    frameless::make_shadowed(this, panel, corner_radius, shadow_alpha);
    // The region is worked out anew whenever the function is called, so it takes in the pointer's
    // side at that time.
    platform::mask_to_body(this, [this, panel] {
        const QRegion body = frameless::edged_region(panel->geometry(), corner_radius);
        return body + pointer();
    });
}

void bar_popup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPolygon(pointer());
}
