/*
 * Shows a subclass's outline() in one of two ways. With translucency the window has no mask and
 * paintEvent() fills the outline with the tint; without it the window is cut to stripes of the
 * outline and painted solid. follow_translucency() chooses the way on each show and when the
 * platform reports a change, and outline_changed() then leads to a repaint or to a delayed new
 * mask.
 */
#include "record_control_bar/veil_window.h"

#include "platform/desktop/own_windows.h"
#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"

#include <QPainter>

namespace {

constexpr int mask_delay_ms = 15;
constexpr int longest_stripe_period = 4;

/// Horizontal stripes that cover about the share `opacity` of an area.
QRegion stripes(QSize area, qreal opacity)
{
    // A period of 4 covers three rows of four, 0.75; a period of 2 covers every other row, 0.5. An
    // alpha of 200 is an opacity of 0.78 and takes the former.
    const int period = opacity > 0.6 ? longest_stripe_period : 2;
    QVector<QRect> rows;
    for (int y = 0; y < area.height(); y += period)
        rows.append({0, y, area.width(), period - 1});
    QRegion region;
    // setRects() requires rectangles that are sorted from the top and do not overlap, as the loop
    // makes them.
    region.setRects(rows.constData(), rows.size());
    return region;
}

} // namespace

veil_window::veil_window(QWidget* parent) : QWidget(parent)
{
    make_click_through_window(this);
    // The spotlight and the marks of the pointer are made for the recording.
    platform::set_window_role(this, platform::window_role::recorded);
    mask_timer.setSingleShot(true);
    mask_timer.callOnTimeout(this, &veil_window::update_mask);
    platform::when_translucency_changes(this, [this] {
        if (!isVisible())
            return;
        // A hidden window can skip this, since showEvent() asks again.
        follow_translucency();
        update();
    });
}

void veil_window::set_tint(QColor color, int alpha)
{
    tint = color;
    tint.setAlpha(alpha);
    update();
}

void veil_window::outline_changed(const QRect& dirty)
{
    // A running timer is not restarted: steady movement would otherwise put the new mask off until
    // it ends. The mask is made from the outline as it is when the timer fires.
    if (translucent)
        update(dirty);
    else if (!mask_timer.isActive())
        mask_timer.start(mask_delay_ms);
}

void veil_window::showEvent(QShowEvent*)
{
    follow_translucency();
}

void veil_window::follow_translucency()
{
    translucent = platform::can_show_translucency();
    update_mask();
}

void veil_window::resizeEvent(QResizeEvent*)
{
    update_mask();
}

void veil_window::update_mask()
{
    // Stripes from a time without translucency would otherwise stay cut out.
    if (translucent)
        clearMask();
    else
        platform::set_window_shape(this, stripes(size(), tint.alphaF()) & outline().toFillPolygon().toPolygon());
}

void veil_window::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!translucent) {
        // The mask does the cutting, so the whole window is filled; rgb() drops the alpha.
        painter.fillRect(rect(), QColor(tint.rgb()));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(), tint);
}
