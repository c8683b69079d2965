/*
 * Paints the whole button itself without calling QToolButton, so an icon or a checked state does
 * not show.
 */
#include "custom_toolbutton.h"

#include <QPainter>

namespace {
constexpr QRgb plate_color = 0x5C5C5C;
constexpr int plate_radius = 10;
} // namespace

custom_toolbutton::custom_toolbutton(QWidget* parent) : QToolButton(parent) {}

void custom_toolbutton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // QColor ignores the alpha of a QRgb, so the plate is opaque.
    painter.setBrush(QColor(plate_color));
    painter.drawRoundedRect(rect(), plate_radius, plate_radius);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
