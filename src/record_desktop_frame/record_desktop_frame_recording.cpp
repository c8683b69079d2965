// The screen page's three kinds of recording: how each starts, and what follows it.

#include "record_desktop_frame.h"

#include "dotted_range_box.h"
#include "floating_webcam.h"
#include "keystroke_text.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_common/camera_formats.h"
#include "record_common/record_start.h"
#include "record_common/recording_webcam.h"
#include "record_control_bar/keyboard_capture_widget.h"
#include "record_control_bar/mouse_effects.h"
#include "record_control_bar/record_types.h"
#include "record_sdk/obs_manage.h"
#include "screen_overlays.h"
#include "ui_common_component/GlobalKeyEvent.h"
#include "ui_record_desktop_frame.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

namespace {

constexpr int keystroke_margin = 10;

} // namespace

// A pinned monitor is looked up by its identity, so it is found again after it has moved; without
// one, the monitor under the area's centre counts. The result is empty when that lookup finds
// none, and callers have to handle it.
std::optional<record_desktop_frame::recorded_screen> record_desktop_frame::screen_to_record() const
{
    // The frame stays on one monitor, but a size typed for the primary one may not fit another.
    const QRect area = m_frame->get_area(true);
    const std::optional<platform::monitor_info> monitor =
        m_chosen ? platform::monitor_with_identity(m_chosen->identity) : platform::monitor_under(area.center());
    if (!monitor)
        return std::nullopt;
    // Only the part on the monitor is kept: an area from x 1800, 400 wide, on a monitor that ends
    // after x 1919 is cut to 120 before fix_record_rect gets it.
    return recorded_screen{*monitor, fix_record_rect(area & monitor->device, monitor->device)};
}

// An empty text means that nothing stands in the way. Otherwise a pinned monitor is reported
// first, then an area that equals m_monitor_of_area, and last the bare coordinates.
QString record_desktop_frame::missing_screen() const
{
    if (!is_desktop_open() || screen_to_record())
        return {};
    if (m_chosen)
        return chosen_screen_gone(m_chosen->device);
    const QRect area = m_frame->get_area(true);
    if (area == m_monitor_of_area)
        return chosen_screen_gone(area);
    return tr("The area %1 x %2 at %3, %4 lies on no connected screen. Nothing was recorded.")
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y());
}

// The desktop goes before the webcam, and sound alone is what remains when neither is open. The
// result is true only once start_recording has given a file path.
bool record_desktop_frame::start_record()
{
    if (!update_enable_record())
        return false;
    if (is_desktop_open())
        return start_desktop_record();
    return ui->webcam_box->is_open() ? start_webcam_record() : start_audio_record();
}

record_plan record_desktop_frame::common_plan()
{
    record_plan plan = page_plan(this, m_sound);
    // The capture copies the step that page_plan supplied before the assignment replaces it, so
    // the new step can still run it.
    plan.hide_windows = [this, hide_page = plan.hide_windows] {
        if (QWidget* field = focusWidget())
            field->clearFocus(); // a size that is still being typed counts
        hide_page();
        m_webcam->hide_tip();
        m_frame->set_recording(is_desktop_open());
    };
    plan.undo = [this] { return_to_page(); };
    return plan;
}

bool record_desktop_frame::start_desktop_record()
{
    if (global_settings::instance()->is_recording)
        return false;
    record_plan plan = common_plan();
    plan.clear_desktop = true;
    plan.check = [this] { return missing_screen(); };
    // The monitor that the user has chosen is recorded, wherever it goes until the countdown is over.
    if (const std::optional<recorded_screen> recorded = screen_to_record()) {
        m_chosen = recorded->monitor;
        plan.screen = recorded->monitor.identity;
        // What the webcam shows belongs in the file.
        m_webcam->keep_on(recorded->monitor.logical);
    }
    plan.prepare = [this] { return prepare_screen_source(); };
    plan.undo = [this] {
        m_chosen.reset();
        m_prepared.reset();
        obs_manage::instance()->remove_monitor_item();
        leave_screen_recording();
        return_to_page();
    };
    const QString path = start_recording(plan);
    // prepare_screen_source left here the monitor as the engine was given it, which may lie
    // elsewhere than the one found above. Taking and clearing it at once, before the path is
    // tested, leaves nothing behind for the next start.
    const std::optional<platform::monitor_info> recorded = std::exchange(m_prepared, std::nullopt);
    m_chosen.reset();
    if (path.isEmpty())
        return false;

    // Made only when there is a file. It must exist before the next call, which asks it where the
    // bar lies.
    m_overlays = new screen_overlays(m_frame.get(), path, recorded, this);
    // The bar would cover the preview's edge, where the user takes hold of it.
    m_webcam->keep_clear_of(m_overlays->control_bar_rect());
    connect(m_overlays, &screen_overlays::sig_stopped, this, &record_desktop_frame::on_screen_record_stopped);
    connect(m_overlays, &screen_overlays::sig_monitor_moved, this, [this] {
        place_keystroke_overlay();
        if (const std::optional<platform::monitor_info> monitor =
                platform::monitor_under(m_frame->get_area(true).center()))
            m_webcam->keep_on(monitor->logical);
    });
    start_mouse_effects();
    start_keystroke_overlay();
    return true;
}

bool record_desktop_frame::prepare_screen_source()
{
    // The frame shows where the monitor is now, also when the change has not been told yet.
    follow_monitors();
    // Worked out afresh rather than taken from start_desktop_record, since the monitor may have
    // moved or gone since then.
    const std::optional<recorded_screen> recorded = screen_to_record();
    if (!recorded)
        return false;
    m_prepared = recorded->monitor;
    m_webcam->keep_on(recorded->monitor.logical);
    const QRect area = recorded->area;
    LOG(INFO) << "screen " << recorded->monitor.index << ", area " << area.x() << "," << area.y() << " " << area.width()
              << "x" << area.height();
    // Without exclusion there is no room for it outside the picture.
    m_frame->setVisible(platform::can_exclude_from_capture() || !m_frame->is_full_screen());

    obs_manage* engine = obs_manage::instance();
    engine->set_monitor_source(recorded->monitor.index, engine->is_wgc_supported() ? engine->capture_method() : 0,
                               area);
    // The wait for a picture is entered only if the engine runs; a false from either makes the
    // preparation fail.
    return engine->is_running() && wait_for_screen_picture();
}

void record_desktop_frame::leave_screen_recording()
{
    m_frame->set_recording(false);
    // The monitors may have changed meanwhile.
    follow_monitors();
}

void record_desktop_frame::on_screen_record_stopped()
{
    // This runs inside a signal of the overlays, which still use their members after it, so they
    // must not be deleted at once.
    std::exchange(m_overlays, nullptr)->deleteLater();
    m_keystrokes.reset();
    ui->webcam_box->set_open(false);
    // Needed for the case where return_after_recording opens the file page, which does not settle
    // the frame's visibility here; return_to_page does.
    m_frame->hide();
    leave_screen_recording();
    return_after_recording();
}

bool record_desktop_frame::start_audio_record()
{
    record_plan plan = common_plan();
    plan.audio_only = true;
    const QString path = start_recording(plan);
    if (path.isEmpty())
        return false;
    show_floating_bar(record_mode_audio, path, monitor_of(plan), this, [this] { return_after_recording(); });
    return true;
}

bool record_desktop_frame::start_webcam_record()
{
    obs_manage* engine = obs_manage::instance();
    record_plan plan = common_plan();
    plan.mic_on = plan.speaker_on = true;
    // The camera's name is read now and kept by value, so the step opens the camera that was
    // selected when the plan was made.
    plan.prepare = [this, engine, camera = ui->webcam_box->current_camera()] {
        on_open_webcam(false, {}, false);
        // An empty resolution means that no format could be chosen, and the camera is then not
        // opened.
        const camera_format format = choose_recording_format(formats_of_camera(camera));
        if (format.resolution.isEmpty() || !engine->open_camera(camera, format.resolution, format.fps))
            return false;
        engine->reset_video(format.size().width(), format.size().height(), default_canvas_width, default_canvas_height);
        return true;
    };
    plan.undo = [this, engine] {
        engine->close_camera();
        ui->webcam_box->load_devices();
        ui->webcam_box->set_open(false);
        return_to_page();
    };
    const QString path = start_recording(plan);
    if (path.isEmpty())
        return false;
    auto* window = new recording_webcam;
    window->set_record_file(path);
    // The window clears this before it goes.
    engine->set_camera_frame_callback(
        [window](uchar* rgba, int width, int height) { window->show_frame(rgba, width, height); });
    window->show_recording(work_area_of(plan));
    return true;
}

// With the setting off no widget is made here, and place_keystroke_overlay does nothing while
// m_keystrokes is null.
void record_desktop_frame::start_keystroke_overlay()
{
    if (!global_settings::instance()->capture_keyword)
        return;
    m_keystrokes = std::make_unique<keyboard_capture_widget>(nullptr);
    m_keystrokes->set_max_width(m_frame->get_area(false).width() - 2 * keystroke_margin);
    place_keystroke_overlay();

    GlobalKeyEvent* keys = GlobalKeyEvent::instance();
    // The slot below owns the event it receives and deletes it, so a second receiver would be left
    // with a freed one. All other connections to this signal are dropped first, including those
    // made elsewhere.
    disconnect(keys, &GlobalKeyEvent::keyEvent, nullptr, nullptr);
    connect(keys, &GlobalKeyEvent::keyEvent, m_keystrokes.get(), [this](QKeyEvent* received) {
        const std::unique_ptr<QKeyEvent> event(received);
        if (event->type() == QEvent::KeyPress)
            m_keystrokes->show_key(key_name_text(event->key()), modifiers_text(event->modifiers()));
    });
}

void record_desktop_frame::place_keystroke_overlay()
{
    if (m_keystrokes) {
        // For an area at 0, 0 of 800 x 600 and a widget 40 high, the bottom left is 0, 599 and the
        // widget goes to 10, 549.
        m_keystrokes->move(m_frame->get_area(false).bottomLeft() +
                           QPoint(keystroke_margin, -m_keystrokes->height() - keystroke_margin));
    }
}

// The undo steps call return_to_page instead, so a failed start does not reset m_sound here.
void record_desktop_frame::return_after_recording()
{
    m_sound.reset();
    if (global_settings::instance()->record_end_open_view)
        record_gmain::instance()->change_frame(frame_files_after_recording);
    else
        return_to_page();
}

void record_desktop_frame::return_to_page()
{
    update_enable_record();
    set_dotted_visible(is_desktop_open());
    bind_hotkeys(true);
    record_gmain::instance()->show_main_frame(true);
}
