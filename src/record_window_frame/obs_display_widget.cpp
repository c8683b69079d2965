/*
 * Hosts the preview and draws the engine's canvas into it through a libobs draw callback. The
 * callback is tied to the preview's display: added when the display is created and removed before
 * it goes. Resizes lead to refit(), which stores scale and offsets in atomics, because render()
 * reads them on the graphics thread. Until a fit has succeeded the scale is 0 and nothing is
 * drawn.
 */
#include "obs_display_widget.h"

#include "canvas_preview.h"
#include "preview_geometry.h"
#include "record_sdk/obs_manage.h"
#include "record_sdk/obs_utils.h"

#include <obs.h>

#include <QHBoxLayout>
#include <QPointer>

namespace {

const QColor preview_background(241, 244, 248, 255);

} // namespace

obs_display_widget* obs_display_widget::instance(QWidget* parent)
{
    // Made anew only after its parent has taken the first one with it.
    static QPointer<obs_display_widget> widget;
    if (!widget)
        widget = new obs_display_widget(parent);
    return widget;
}

obs_display_widget::obs_display_widget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Read once, so the engine must have its scene before this widget is made.
    m_scene = obs_manage::instance()->scene();

    auto* layout = new QHBoxLayout(this);
    m_preview = new canvas_preview(this);
    m_preview->set_display_background_color(preview_background);
    layout->addWidget(m_preview, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    connect(m_preview, &canvas_display::DisplayCreated, this, [this](canvas_display* display) {
        if (obs_display_t* created = display->get_display())
            obs_display_add_draw_callback(created, &obs_display_widget::render, this);
    });
    connect(m_preview, &canvas_display::DisplayDestroying, this, [this](canvas_display* display) {
        // libobs finds a callback by function and data together, so both must match those of the
        // add call.
        obs_display_remove_draw_callback(display->get_display(), &obs_display_widget::render, this);
    });
    connect(m_preview, &canvas_display::DisplayResized, this, &obs_display_widget::refit);
}

void obs_display_widget::set_editing(bool enabled)
{
    m_show_overlay = enabled;
    m_preview->set_editable(enabled);
}

void obs_display_widget::refit()
{
    // While the engine is not running, the previous fit stays in force.
    if (obs_manage::instance()->is_running()) {
        const QSize canvas = canvas_size();
        fit_view(quint32(canvas.width()), quint32(canvas.height()));
    }
}

void obs_display_widget::fit_view(quint32 base_cx, quint32 base_cy)
{
    const QSize size = m_preview->pixel_size();
    const preview_geometry::view_fit fit =
        preview_geometry::fit_scale_and_center(int(base_cx), int(base_cy), size.width(), size.height());
    m_offset_x = fit.x;
    m_offset_y = fit.y;
    m_scale = fit.scale;
}

void obs_display_widget::resizeEvent(QResizeEvent* event)
{
    refit();
    QWidget::resizeEvent(event);
}

void obs_display_widget::render(void* data, uint32_t cx, uint32_t cy)
{
    auto* self = static_cast<obs_display_widget*>(data);
    // The scene, which libobs's canvas may exceed.
    const QSize canvas = canvas_size();
    const float scale = self->scale();
    const int x = self->offset_x();
    const int y = self->offset_y();
    const int view_cx = int(scale * float(canvas.width()));
    const int view_cy = int(scale * float(canvas.height()));
    // Leaves before the pushes, so that they stay paired with the pops below.
    if (view_cx <= 0 || view_cy <= 0)
        return;

    gs_viewport_push();
    gs_projection_push();
    const float right = float(cx) - float(x);
    const float bottom = float(cy) - float(y);

    // Device pixels with the origin at the canvas's corner: with x = 56 and a display 1000 wide,
    // the range is -56 to 944.
    gs_ortho(-float(x), right, -float(y), bottom, -100.0f, 100.0f);
    self->m_preview->draw_overflow(scale);

    gs_ortho(0.0f, float(canvas.width()), 0.0f, float(canvas.height()), -100.0f, 100.0f);
    // The projection spans the canvas and the viewport only its place in the display, so the
    // picture is scaled to fit.
    gs_set_viewport(x, y, view_cx, view_cy);
    obs_render_main_texture_src_color_only();
    gs_load_vertexbuffer(nullptr);

    // Back to device pixels over the whole display, so that the overlay keeps its size at any
    // scale and may reach beyond the canvas.
    gs_ortho(-float(x), right, -float(y), bottom, -100.0f, 100.0f);
    gs_reset_viewport();
    if (self->m_show_overlay)
        self->m_preview->draw_editing(scale);

    gs_projection_pop();
    gs_viewport_pop();
}
