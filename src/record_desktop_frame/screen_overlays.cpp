#include "screen_overlays.h"

#include "canvas_backdrop.h"
#include "dotted_range_box.h"
#include "image_drawer/YImageDrawer.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/own_windows.h"
#include "platform/desktop/window_effects.h"
#include "record_common/record_start.h"
#include "record_common/recorded_monitor.h"
#include "record_control_bar/full_screen_ontop_hint.h"
#include "record_control_bar/spotlight_widget.h"
#include "record_sdk/obs_manage.h"
#include "utils/cwgt_utils.h"
#include "utils/glog_wrapper.h"

namespace {

/// Keeps the canvas off the frame's dashes and handles.
constexpr QMargins canvas_inset(4, 4, 4, 4);

} // namespace

screen_overlays::screen_overlays(dotted_range_box* frame, const QString& path,
                                 const std::optional<platform::monitor_info>& monitor, QObject* parent)
    : QObject(parent)
    , m_frame(frame)
    , m_canvas(new YImageDrawer(nullptr, true))
{
    const QRect canvas_rect = frame->get_area(false) - canvas_inset;
    platform::set_window_role(m_canvas, platform::window_role::recorded);
    m_canvas->init_canvas(canvas_rect);
    m_canvas->hide();
    m_backdrop = new canvas_backdrop(m_canvas);

    m_host = new full_screen_ontop_hint(m_canvas);
    connect_host();
    m_host->create_control_bar(path);
    m_host->create_shape_panel(false);
    m_host->move_control_bar(cwgt_utils::get_ctrl_bar_pos(canvas_rect));
    m_host->show();

    platform::when_translucency_changes(this, [this] { follow_translucency(); });

    connect(frame, &dotted_range_box::sig_recording_move, this, &screen_overlays::on_recording_dotted_move);
    connect(frame, &dotted_range_box::sig_recording_release, this, &screen_overlays::on_recording_dotted_release);
    frame->set_locked(frame->is_full_screen());

    // Held from where the engine was given it: it may have moved since.
    if (monitor) {
        m_monitor = new recorded_monitor(*monitor, this);
        connect(m_monitor, &recorded_monitor::moved, this, &screen_overlays::follow_monitor);
        connect(m_monitor, &recorded_monitor::lost, this, &screen_overlays::stop_record);
        obs_manage::instance()->follow_monitor_with_windows(m_canvas->winId());
    }
}

screen_overlays::~screen_overlays()
{
    // The bar, a descendant, may be in the middle of its stop sequence.
    if (m_canvas)
        m_canvas->deleteLater();
}

void screen_overlays::connect_host()
{
    using host = full_screen_ontop_hint;
    connect(m_host, &host::sig_darw_shape_option, this, [this](shape_option option, const QColor& color, int size) {
        m_backdrop->refresh();
        m_canvas->on_shape_option(option, color, size);
    });
    connect(m_host, &host::sig_is_show_white_board, this, [this](bool visible) {
        m_host->set_annotation_active(visible);
        m_drawing = visible;
        m_canvas->setVisible(visible);
        if (!visible)
            m_canvas->exit_white_board();
    });
    connect(m_host, &host::sig_record_ctrl_operator_type, this, [this](record_control_type type) {
        if (type == record_control_stopped)
            on_stopped();
    });
    connect(m_host, &host::sig_visible_spotlight, this, &screen_overlays::on_visible_spotlight);
    connect(m_host, &host::sig_spotlight_size, this, &screen_overlays::on_spotlight_size);
    connect(m_canvas, &YImageDrawer::sig_undo_redo_state, m_host, &host::set_undo_redo_state);
}

// A compositing manager that goes while the user draws leaves translucent drawings without a ground. One that comes
// needs nothing here: the canvas shows the screen through them.
void screen_overlays::follow_translucency()
{
    if (m_drawing)
        m_backdrop->refresh();
}

void screen_overlays::stop_record()
{
    m_host->stop_record();
}

QRect screen_overlays::control_bar_rect() const
{
    return m_host->control_bar_rect();
}

void screen_overlays::on_visible_spotlight(bool visible, float ratio)
{
    if (visible && !m_spotlight) {
        m_spotlight = new spotlight_widget(m_canvas);
        m_spotlight->setGeometry(m_frame->get_area(false));
    }
    if (!m_spotlight)
        return;
    if (visible)
        m_spotlight->connect_mouse_history();
    else
        m_spotlight->disconnect_mouse_history();
    on_spotlight_size(ratio);
    m_spotlight->setVisible(visible);
}

void screen_overlays::on_spotlight_size(float ratio)
{
    if (m_spotlight)
        m_spotlight->set_radius(int(float(m_spotlight->height()) * ratio));
}

void screen_overlays::on_recording_dotted_move(const QRect& rect)
{
    obs_manage* engine = obs_manage::instance();
    // As when the monitor moves: the recording keeps its picture from before until the drawing stands over the area's
    // new place, and only then takes that place.
    if (m_monitor)
        engine->hold_monitor_picture();
    m_canvas->move((rect - canvas_inset).topLeft());
    if (m_spotlight)
        m_spotlight->move(rect.topLeft());
    platform::wait_for_window_changes();
    const QPoint area = m_frame->get_area(true).topLeft();
    if (m_monitor)
        engine->move_monitor_area_with_windows(area, m_canvas->winId());
    else
        engine->set_monitor_pos(area.x(), area.y());
    m_host->set_control_bar_visible(false);
}

void screen_overlays::on_recording_dotted_release()
{
    m_host->move_control_bar(cwgt_utils::get_ctrl_bar_pos(m_frame->get_area(false)));
    m_host->set_control_bar_visible(true);
}

void screen_overlays::follow_monitor(QPoint by)
{
    // The screen source finds the new place by itself, before the drawing comes there or as it leaves the old one: it
    // keeps its picture from before until the drawing stands at the new place.
    obs_manage::instance()->hold_monitor_picture();
    m_canvas->move(m_canvas->pos() + by);
    platform::wait_for_window_changes();
    // The screen source reads the monitor where it is now; the same part of it is recorded.
    obs_manage::instance()->follow_monitor_move(by, m_canvas->winId());
    m_frame->set_area(m_frame->get_area(true).translated(by));
    if (m_spotlight)
        m_spotlight->move(m_spotlight->pos() + by);
    m_host->follow_monitor(by);
    emit sig_monitor_moved(by);
}

void screen_overlays::on_stopped()
{
    disconnect(m_frame, nullptr, this, nullptr);
    restore_desktop();
    on_visible_spotlight(false, 0);
    m_host->set_annotation_active(false);
    m_host->hide();
    m_drawing = false;
    m_canvas->hide();
    obs_manage::instance()->remove_monitor_item();
    emit sig_stopped();
    // Over the window that comes back once the file is registered, which would otherwise cover it.
    if (const QString notice = m_monitor ? m_monitor->notice() : QString(); !notice.isEmpty())
        show_notice(notice, record_gmain::instance()->shown_window());
}
