/*
 * Carries a scheduled task from its start to its end action. start_task() hands start_recording()
 * a plan whose callbacks check the area, hide the program, set up sound and capture, or undo it
 * all; once a file path comes back, the duration timer and the control overlays take over. The
 * timer does not end the task itself: it asks the overlays to stop, and their sig_stopped leads to
 * on_task_stopped(), as does a stop by other means. m_frame holds the area throughout, m_monitor
 * matters only during the start, and is_task_recording is cleared on each way out.
 */
#include "record_task_logic.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_common/record_start.h"
#include "record_desktop_frame/dotted_range_box.h"
#include "record_desktop_frame/screen_overlays.h"
#include "record_sdk/device_config.h"
#include "record_sdk/engine_types.h"
#include "record_sdk/obs_manage.h"
#include "record_task_config.h"
#include "record_task_item.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr int ms_per_second = 1000;
constexpr int question_height = 200;

/// Whether some device of the list has the id.
bool has_device(const char* source_id, const QString& device_id, bool* any)
{
    QMap<QString, QString> devices;
    obs_manage::instance()->get_audio_devices(source_id, &devices);
    *any = !devices.isEmpty();
    // The ids are the map's values, so this searches values and not keys. An empty id is never
    // found, though `any` has been set by then.
    return !device_id.isEmpty() && std::find(devices.cbegin(), devices.cend(), device_id) != devices.cend();
}

} // namespace

// A stored corner of (10, 20) with the primary screen at (100, 0) gives (110, 20); the size stays.
QRect task_area_on_desktop(const QRect& stored, const QRect& primary)
{
    return stored.translated(primary.topLeft());
}

platform::monitor_identity task_monitor_identity(const task_monitor& chosen)
{
    return {chosen.output, chosen.device};
}

// The area is kept relative to the monitor's corner: (2000, 100) on a monitor at (1920, 0) is
// stored as (80, 100). It is not cut here, so it may reach over the monitor's edge.
std::optional<task_monitor> task_monitor_of(const QRect& on_desktop)
{
    const std::optional<platform::monitor_info> monitor = platform::monitor_under(on_desktop.center());
    if (!monitor)
        return std::nullopt;
    return task_monitor{monitor->identity.output, monitor->device, on_desktop.translated(-monitor->device.topLeft())};
}

// An area of (0, 0) 1920 x 1080 chosen on a monitor of that size becomes all of a monitor that is
// now 2560 x 1440. Any other area keeps its size and only moves, so it may overhang a monitor that
// has shrunk; task_capture_area() cuts it.
QRect task_area_on_monitor(const task_monitor& chosen, const QRect& monitor)
{
    // A whole monitor stays whole as it changes.
    if (chosen.area == QRect(QPoint(), chosen.device.size()))
        return monitor;
    return chosen.area.translated(monitor.topLeft());
}

// The cut comes first, then the fitting of edges and size: an area 400 wide from x = 1800 on a
// monitor that ends at 1920 goes in as 120 wide. The centre must lie on the monitor, or the cut
// may leave nothing.
QRect task_capture_area(const QRect& on_desktop, const QRect& monitor)
{
    return fix_record_rect(on_desktop & monitor, monitor, area_fix::edges_and_size);
}

record_task_logic* record_task_logic::instance()
{
    // Built at the first call, which must come after the application object exists, because the
    // constructor connects to qApp.
    static record_task_logic runner;
    return &runner;
}

record_task_logic::record_task_logic()
{
    // The runner outlives the application, and its windows must not: a task may be running when the program quits.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // The QPointer clears itself, so is_running() turns false, and the static destructor later
        // finds no window left to delete.
        delete m_overlays;
        m_frame.reset();
    });
}

// Defined here because the header only declares dotted_range_box, and the unique_ptr needs the
// whole type to delete it.
record_task_logic::~record_task_logic() = default;

// Turns true only after start_recording() has returned a path, as the overlays are made then.
bool record_task_logic::is_running() const
{
    return m_overlays != nullptr;
}

bool record_task_logic::start_task(record_task_item* task)
{
    global_settings* settings = global_settings::instance();
    if (settings->is_recording || is_running())
        return false;
    // Set before the plan is run, since its callbacks read the task through this member.
    m_task = task;
    // Before anything handles events, so that no hot key starts a second recording meanwhile.
    settings->is_task_recording = true;
    // Noted before hide_program_windows() hides the box, so that take_back() and on_task_stopped()
    // can restore it.
    m_box_was_visible = record_gmain::instance()->is_dotted_box_visible();

    record_plan plan;
    plan.countdown = false;
    plan.clear_desktop = true;
    plan.mic_on = !task->microphone_id.isEmpty();
    plan.speaker_on = !task->spaker_id.isEmpty();
    plan.check = [this] { return missing_area(); };
    plan.hide_windows = [this] {
        emit sig_start_record_task();
        hide_program_windows();
        update_device_flags();
        // m_monitor is set before the frame is made: missing_area() and follow_monitor() go by it
        // once a frame exists. Where no monitor holds the area, the frame takes it uncut.
        const auto [area, monitor] = area_now();
        m_monitor = monitor;
        show_frame(m_monitor ? task_capture_area(area, m_monitor->device) : area);
    };
    plan.prepare = [this] {
        apply_task_audio();
        return setup_monitor_capture();
    };
    plan.undo = [this] { take_back(); };
    const QString path = start_recording(plan);
    // Hands the monitor to the overlays and empties the member, which has no meaning after the
    // start.
    const std::optional<platform::monitor_info> recorded = std::exchange(m_monitor, std::nullopt);
    if (path.isEmpty()) {
        // A failure was taken back by the plan; this is for the program quitting meanwhile.
        settings->is_task_recording = false;
        m_frame.reset();
        return false;
    }

    // The file runs from here; the bar and the drawing canvas can take a while to come on a busy machine.
    start_duration_timer();
    // The overlays get a bare pointer to the frame, whose ownership stays here.
    m_overlays = new screen_overlays(m_frame.get(), path, recorded, this);
    connect(m_overlays, &screen_overlays::sig_stopped, this, &record_task_logic::on_task_stopped);
    LOG(INFO) << "scheduled task started: " << task->task_id << " -> " << path; // Its name is the user's.
    return true;
}

// Hides the controller's own frames first and then every other top-level window. The tray's window
// is matched by class name because Qt keeps that class private.
void record_task_logic::hide_program_windows()
{
    record_gmain* controller = record_gmain::instance();
    controller->show_dotted_box(false);
    controller->show_main_frame(false);
    controller->show_webcam_frame(false);
    controller->show_file_manage(false);
    // Open dialogs and the editor too; but the tray icon lives in a window of its own that must stay.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits("QSystemTrayIconSys"))
            window->hide();
    }
}

// Separates "the task's device is there" from "some device is there". If the task names microphone
// A and only B is connected, mic_on is false, has_mic is true and the volume is left alone; with
// no microphone at all the volume drops to 0.
void record_task_logic::update_device_flags() const
{
    device_config* config = device_config::instance();
    bool any = false;
    config->mic_on = has_device(microphone_source_id, m_task->microphone_id, &any);
    config->recording_mic_id = m_task->microphone_id;
    config->has_mic = any;
    if (!any)
        config->mic_volume = 0;
    config->speaker_on = has_device(speaker_source_id, m_task->spaker_id, &any);
    config->has_speaker = any;
    if (!any)
        config->speaker_volume = 0;
    QList<camera_entry> cameras;
    obs_manage::instance()->get_cameras(&cameras);
    config->has_webcam = !cameras.isEmpty();
}

void record_task_logic::show_frame(const QRect& area)
{
    // Made even where it will stay hidden, because setup_monitor_capture() and missing_area() read
    // the area from it.
    m_frame = std::make_unique<dotted_range_box>();
    m_frame->set_area(area);
    m_frame->set_recording(true);
    // Without exclusion from capture the frame keeps outside the area, for which a whole screen leaves no room.
    m_frame->setVisible(platform::can_exclude_from_capture() || !m_frame->is_full_screen());
}

// A task stored with its monitor follows that monitor. If it has gone, the area is given where it
// used to lie, with no monitor beside it. A task stored without one is placed from the primary
// screen, and the monitor under its centre is looked up.
std::pair<QRect, std::optional<platform::monitor_info>> record_task_logic::area_now() const
{
    if (const std::optional<task_monitor>& chosen = m_task->area_monitor) {
        const std::optional<platform::monitor_info> monitor =
            platform::monitor_with_identity(task_monitor_identity(*chosen));
        return {monitor ? task_area_on_monitor(*chosen, monitor->device)
                        : chosen->area.translated(chosen->device.topLeft()),
                monitor};
    }
    const QRect area = task_area_on_desktop(m_task->task_area_rect, cwgt_utils::get_screen_rect(true));
    return {area, platform::monitor_under(area.center())};
}

QString record_task_logic::missing_area() const
{
    // Once the frame shows, the monitor that held it then is the one recorded, wherever it has gone.
    const std::optional<task_monitor>& chosen = m_task->area_monitor;
    // A frame without m_monitor means that the chosen monitor was already gone when the frame was
    // made, so the message falls back on its stored rectangle.
    if (m_frame && (m_monitor || chosen)) {
        if (m_monitor && platform::monitor_with_identity(m_monitor->identity))
            return {};
        return chosen_screen_gone(m_monitor ? m_monitor->device : chosen->device);
    }
    if (chosen) {
        return platform::monitor_with_identity(task_monitor_identity(*chosen)) ? QString()
                                                                               : chosen_screen_gone(chosen->device);
    }
    const QRect area = m_frame ? m_frame->get_area(true) : area_now().first;
    // Only the centre has to lie on a screen; an area that reaches over an edge is still accepted.
    if (platform::monitor_under(area.center()))
        return {};
    return tr("The area of the scheduled task \"%1\" (%2 x %3 at %4, %5) lies on no connected screen. Nothing was "
              "recorded.")
        .arg(m_task->task_name)
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y());
}

std::optional<platform::monitor_info> record_task_logic::follow_monitor()
{
    if (!m_monitor)
        return std::nullopt;
    const std::optional<platform::monitor_info> now = platform::monitor_with_identity(m_monitor->identity);
    // m_monitor keeps the last known place here, so that missing_area() can still name the screen
    // that has gone.
    if (!now)
        return std::nullopt;
    // Swaps in the new place and yields the old one, so a further call measures from where the
    // monitor stands now. If it moves from (1920, 0) to (0, 0), an area at (2000, 100) goes to
    // (80, 100); an area that filled the monitor fills it again at its new size.
    const QRect before = std::exchange(m_monitor, now)->device;
    if (now->device != before) {
        const QRect area = m_frame->get_area(true);
        m_frame->set_area(
            area == before ? now->device
                           : task_capture_area(area.translated(now->device.topLeft() - before.topLeft()), now->device));
    }
    return now;
}

bool record_task_logic::setup_monitor_capture()
{
    obs_manage* engine = obs_manage::instance();
    const std::optional<platform::monitor_info> monitor = follow_monitor();
    if (!monitor)
        return false;
    // Read after follow_monitor(), which may have moved the frame; the index below is just as
    // fresh.
    const QRect area = m_frame->get_area(true);
    LOG(INFO) << "scheduled task area: " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height()
              << " on monitor " << monitor->index;
    engine->set_monitor_source(monitor->index, 0, area);
    if (!engine->is_running())
        return false;
    // Nobody may be there to answer; whoever is can wait longer, or record what the capture gives.
    while (!wait_for_screen_picture()) {
        custom_question_dialog question(tr("Failed to get desktop screenor minimized to continue recording?"));
        question.set_ok_text(tr("OK"));
        question.set_cancel_text(tr("Cancel"));
        question.setFixedHeight(question_height);
        // Any answer but OK leaves the loop and the start still counts as successful; OK waits for
        // a picture once more.
        if (question.exec() != QDialog::Accepted)
            break;
    }
    return true;
}

void record_task_logic::apply_task_audio() const
{
    obs_manage* engine = obs_manage::instance();
    // Clears what an earlier recording may have left in the engine, so that a device the task does
    // not name stays silent.
    engine->remove_microphone(true);
    engine->set_speaker_volume(0, true);
    if (!m_task->microphone_id.isEmpty()) {
        engine->set_microphone_device(m_task->microphone_id, true);
        engine->set_microphone_volume(full_volume, true);
    }
    if (!m_task->spaker_id.isEmpty()) {
        engine->set_speaker_device(m_task->spaker_id, true);
        engine->set_speaker_volume(full_volume, true);
    }
    // A side that the task leaves out has this volume once it is switched on in the control bar's pop-up.
    device_config* config = device_config::instance();
    config->mic_volume = config->speaker_volume = full_volume;
}

void record_task_logic::start_duration_timer()
{
    m_duration_timer = new QTimer(this);
    m_duration_timer->setSingleShot(true);
    m_duration_timer->setTimerType(Qt::PreciseTimer);
    connect(m_duration_timer, &QTimer::timeout, this, [this] {
        // Deleted later because this runs inside the timer's own signal. With the pointer emptied,
        // on_task_stopped() finds no timer to stop.
        std::exchange(m_duration_timer, nullptr)->deleteLater();
        if (m_overlays)
            m_overlays->stop_record();
    });
    // One second more, as the clock runs: a pause does not lengthen the task.
    const qint64 length = m_task ? m_task->length_seconds() : 0;
    // 90 seconds give 91000 ms. The bound keeps the sum within an int: at most 2147482 * 1000 +
    // 1000 = 2147483000. A negative length, or a task deleted meanwhile, counts as 0 and stops
    // after one second.
    m_duration_timer->start(
        int(qBound<qint64>(0, length, INT_MAX / ms_per_second - 1) * ms_per_second + ms_per_second));
}

/// After a failed start: nothing was recorded, and the program comes back as it was.
void record_task_logic::take_back()
{
    m_monitor.reset();
    obs_manage* engine = obs_manage::instance();
    engine->remove_monitor_item();
    engine->remove_microphone(true);
    engine->set_speaker_volume(0, true);
    m_frame.reset();
    global_settings::instance()->is_task_recording = false;
    record_gmain* controller = record_gmain::instance();
    controller->show_dotted_box(m_box_was_visible);
    controller->change_frame(frame_home);
    // Comes last, when the frame and the flag of the failed start are gone and the home view is
    // back.
    record_task_config::instance()->start_timer();
}

void record_task_logic::on_task_stopped()
{
    // The timer still runs if the recording was stopped early; left alone, it would stop the
    // overlays of a later task.
    if (m_duration_timer) {
        m_duration_timer->stop();
        std::exchange(m_duration_timer, nullptr)->deleteLater();
    }
    // Empties the pointer at once, so is_running() is false from here, while the object lives on
    // until its signal has returned.
    std::exchange(m_overlays, nullptr)->deleteLater();
    m_frame->hide();
    m_frame.release()->deleteLater(); // the stop sequence may still be on its stack

    obs_manage* engine = obs_manage::instance();
    engine->remove_microphone(true);
    engine->set_speaker_volume(0, true);
    device_config* config = device_config::instance();
    emit config->sig_open_webcam(false, config->webcam_id);

    // A task deleted during its recording leaves m_task null and so never ends the program.
    const bool quit = m_task && m_task->end_dothing == task_end_quit;
    global_settings* settings = global_settings::instance();
    settings->is_task_recording = false;
    if (quit) {
        LOG(INFO) << "scheduled task ends the program";
        QCoreApplication::quit();
        return;
    }
    record_gmain* controller = record_gmain::instance();
    // The dotted box comes back only with the home view, not when the recorded files are opened.
    if (settings->record_end_open_view) {
        controller->change_frame(frame_files_after_recording);
    } else {
        controller->show_dotted_box(m_box_was_visible);
        controller->change_frame(frame_home);
    }
}
