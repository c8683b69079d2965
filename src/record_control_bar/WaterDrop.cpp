/*
 * Animates the radius of a hole from 0 to that of the disc within 350 ms. Each step stores the new
 * radius and reports a changed outline, which outline() then builds from it. At the end this class
 * only announces sig_close(); closing the window is left to whoever listens.
 */
#include "record_control_bar/WaterDrop.h"

namespace {
constexpr int ripple_alpha = 128;
constexpr int ripple_ms = 350;
} // namespace

WaterDrop::WaterDrop(int radius, QWidget* parent) : veil_window(parent), radius(radius)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(2 * radius, 2 * radius);
    set_color({255, 120, 0});

    animation.setStartValue(0);
    animation.setEndValue(radius);
    animation.setDuration(ripple_ms);
    connect(&animation, &QVariantAnimation::valueChanged, this, &WaterDrop::onRaduisChanged);
    connect(&animation, &QVariantAnimation::finished, this, &WaterDrop::sig_close);
}

void WaterDrop::set_color(QColor color)
{
    set_tint(color, ripple_alpha);
}

void WaterDrop::move_to(QPoint centre)
{
    // With radius 20, a centre of 100,100 puts the window's corner at 80,80.
    move(centre - QPoint(radius, radius));
}

void WaterDrop::start()
{
    show();
    animation.start();
}

void WaterDrop::onRaduisChanged(const QVariant& value)
{
    inner_radius = value.toInt();
    outline_changed(rect());
}

QPainterPath WaterDrop::outline() const
{
    QPainterPath path;
    path.addEllipse(rect());
    // QPainterPath fills by the odd-even rule, so the inner circle is cut out of the outer one.
    // For radius 20, an inner radius of 10 leaves a ring 10 px wide, and 20 leaves nothing.
    path.addEllipse(QPointF(radius, radius), inner_radius, inner_radius);
    return path;
}
