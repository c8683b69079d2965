// The part of window_effects.h that needs nothing but Qt.

#include "platform/desktop/window_effects.h"

#include "platform/desktop/widget_follower.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

namespace platform {
namespace {

/// Qt paints a masked window only inside its mask, and repaints nothing of what a larger one uncovers.
void change_mask(QWidget* window, const QRegion& region)
{
    const QRegion before = window->mask();
    window->setMask(region);
    if (!before.isEmpty())
        window->update(region - before);
}

widget_follower* follow_shape(QWidget* window, std::function<QRegion()> shape)
{
    auto apply = [window, shape = std::move(shape), masked = false](widget_follower&) mutable {
        if (window->isWindow() && !can_show_translucency()) {
            const QRegion region = shape();
            if (region != window->mask())
                change_mask(window, region);
            masked = true;
        } else if (std::exchange(masked, false)) {
            window->clearMask();
        }
    };
    auto* follower =
        new widget_follower(window, "body_mask", {QEvent::Show, QEvent::Resize, QEvent::Move}, std::move(apply));
    // What the window paints around its body, a shadow or an edge, changes with the answer as well.
    when_translucency_changes(follower, [window, follower] {
        follower->run();
        window->update();
    });
    if (window->isVisible())
        follower->run();
    return follower;
}

} // namespace

QRegion rounded_region(const QRect& rect, int radius)
{
    // Only pixels that the curve covers (almost) wholly: without a compositor the others show as dark specks.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    QRegion region(rect.adjusted(0, radius, 0, -radius));
    for (int row = 0; row < radius; ++row) {
        const qreal rise = radius - row - 0.2;
        const int inset = radius - static_cast<int>(std::sqrt(radius * radius - rise * rise) + 0.2);
        region += rect.adjusted(inset, row, -inset, -row);
    }
    return region;
}

void paint_shadow(QPainter& painter, const QRect& shape, int radius, const QColor& color, int reach, int overlap)
{
    // Rings one pixel wide, each as dark as a Gaussian blur is at its distance.
    const qreal deviation = reach * 0.4;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int ring = -overlap; ring < reach; ++ring) {
        const qreal distance = ring + 0.5;
        const qreal ring_radius = std::max(0.0, radius + distance);
        QColor shade = color;
        shade.setAlphaF(color.alphaF() * std::erfc(distance / deviation / M_SQRT2) / 2);
        painter.setPen(shade);
        painter.drawRoundedRect(QRectF(shape).adjusted(-distance, -distance, distance, distance), ring_radius,
                                ring_radius);
    }
}

void mask_to_body(QWidget* window, QWidget* body, int radius, int outline)
{
    widget_follower* follower = follow_shape(window, [window, body = QPointer(body), radius, outline] {
        if (!body)
            return QRegion();
        const QRect shape(body->mapTo(window, {}), body->size());
        return rounded_region((shape + QMargins(outline, outline, outline, outline)) & window->rect(),
                              radius + outline);
    });
    for (QWidget* part = body; part && part != window; part = part->parentWidget())
        part->installEventFilter(follower);
}

void mask_to_body(QWidget* window, std::function<QRegion()> shape)
{
    follow_shape(window, std::move(shape));
}

void set_window_shape(QWidget* window, const QRegion& region)
{
    const QRegion outside(-2, -2, 1, 1);
    change_mask(window, region.isEmpty() ? outside : region);
}

} // namespace platform
