#include "record_start.h"

#include "record_microphone_box.h"
#include "record_sound_box.h"
#include "sound_cards.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/monitor_watch.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_control_bar/record_control_bar.h"
#include "record_sdk/device_config.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_common_component/record_base_frame.h"
#include "utils/cwgt_utils.h"
#include "utils/event_wait.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "vesk_widgets/owner_screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int video_audio_bitrate_kbps = 128;
constexpr int screen_picture_limit_ms = 5500;
constexpr int screen_picture_poll_ms = 30;
/// A change of the monitors is told within a few seconds, even one that Qt never follows.
constexpr int monitor_change_limit_ms = 4000;
constexpr int monitor_change_poll_ms = 20;
constexpr int edge_gap = 2;
// So that the key that started a recording does not also stop it.
constexpr int hotkey_pause_seconds = 2;
constexpr int least_height = 100;

enum class outcome { started, refused, failed, quitting };

/// The property in which a notice keeps what it says.
constexpr char notice_text[] = "quelmo_notice_text";

/// Keeps a notice with its window: hidden while the window is, as during a recording, and above it whenever it
/// shows again.
class notice_keeper : public QObject
{
public:
    notice_keeper(QWidget* notice, QWidget* window)
        : QObject(notice)
        , m_notice(notice)
        , m_above_at_activation(!window->isActiveWindow())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && m_notice->isVisible()) {
            m_hidden_with_window = true;
            m_notice->hide();
        } else if (event->type() == QEvent::Show && (m_notice->isVisible() || m_hidden_with_window)) {
            m_hidden_with_window = false;
            m_above_at_activation = true;
            m_notice->show();
            m_notice->raise();
        } else if (event->type() == QEvent::WindowActivate && std::exchange(m_above_at_activation, false) &&
                   m_notice->isVisible()) {
            // A window that is brought to the front as it shows comes to the front once the manager activates it,
            // which may be after the notice has come: some managers (i3) then lay it over its own notice. The
            // notice is what the user has to answer, so it goes on top and takes the keys.
            QMetaObject::invokeMethod(
                m_notice,
                [notice = m_notice] {
                    if (notice->isVisible()) // not hidden with its window meanwhile
                        platform::show_restored(notice);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* const m_notice; ///< The parent.
    bool m_hidden_with_window = false;
    /// Whether the window's next activation is the one that brings it to the front.
    bool m_above_at_activation;
};

/// False when the program is told to quit first.
bool wait_for_hidden_windows()
{
    QEventLoop loop;
    bool hidden = false;
    platform::after_windows_hidden(&loop, [&] {
        hidden = true;
        loop.quit();
    });
    loop.exec();
    return hidden;
}

/// Handles events while the monitors are changing: what is asked meanwhile may be a step of the change, such as a
/// monitor turned off on its way to another place. False when the program is told to quit first.
bool wait_for_settled_monitors()
{
    const platform::monitor_watch* watch = platform::monitor_watch::instance();
    const QDeadlineTimer deadline(monitor_change_limit_ms);
    // A notice that has come is looked at first.
    if (!wait_for_ms(0))
        return false;
    while (watch->is_changing() && !deadline.hasExpired()) {
        if (!wait_for_ms(monitor_change_poll_ms))
            return false;
    }
    return true;
}

void clear_desktop()
{
    const global_settings* settings = global_settings::instance();
    if (settings->record_is_desk_icon)
        cwgt_utils::is_desktop_icon(false);
    if (settings->record_is_taskbar)
        cwgt_utils::show_taskbar(false);
}

bool start_engine(bool audio_only, const QString& path)
{
    obs_manage* engine = obs_manage::instance();
    if (!audio_only)
        return engine->start_record(file_utils::get_quality_index(), video_audio_bitrate_kbps, path);
    const global_settings* settings = global_settings::instance();
    return engine->start_audio_record(path, settings->audi_sample_rate.toInt(),
                                      QString(settings->audio_bitrate).remove('K').toInt());
}

outcome run_steps(const record_plan& plan, QString& path, QString& problem)
{
    const auto fails_check = [&] {
        problem = plan.check ? plan.check() : QString();
        return !problem.isEmpty();
    };
    if (fails_check())
        return outcome::refused;
    if (plan.hide_windows)
        plan.hide_windows();
    if (plan.countdown && !file_utils::start_record_countdown(monitor_of(plan)))
        return outcome::quitting;
    if (plan.clear_desktop)
        clear_desktop();
    // Neither the page nor the countdown belongs in the first frames; the monitors may have changed meanwhile.
    if (!plan.audio_only && (!wait_for_hidden_windows() || !wait_for_settled_monitors()))
        return outcome::quitting;

    if (fails_check())
        return outcome::failed;
    const bool prepared = !plan.prepare || plan.prepare();
    if (!wait_for_ms(0)) // preparing may have handled events, a request to quit among them
        return outcome::quitting;
    if (!prepared)
        return outcome::failed;
    obs_manage::instance()->apply_audio_filters(plan.mic_on, plan.speaker_on);

    file_utils::check_record_dirs();
    path = plan.audio_only ? file_utils::new_audio_path() : file_utils::new_video_path();
    if (!start_engine(plan.audio_only, path))
        return outcome::failed;
    hotkey_mng::instance()->suspend_for(hotkey_pause_seconds);
    return outcome::started;
}

} // namespace

void show_notice(const QString& text, QWidget* window)
{
    // Said once: a notice that says the same gives way to this one, over the window that is meant now.
    for (QWidget* open : QApplication::topLevelWidgets()) {
        if (open->property(notice_text).toString() == text)
            open->close();
    }
    // A notice belongs to a window: alone it would float over the desktop during a recording, and sink beneath the
    // main window when that comes back.
    if (!window)
        window = record_gmain::instance()->shown_window();
    auto* message = new custom_question_dialog(text, window);
    message->setProperty(notice_text, text);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->set_single_button_text(QCoreApplication::translate("record_start", "OK"));
    if (window)
        new notice_keeper(message, window);
    message->show();
}

QString start_recording(record_plan& plan)
{
    global_settings* settings = global_settings::instance();
    if (std::exchange(settings->is_recording, true))
        return {};
    // The window's place tells where the user works, but only until the monitors change: the monitor itself does.
    if (!plan.screen) {
        if (const std::optional<platform::monitor_info> monitor = platform::monitor_of(owner_screen::of(plan.window)))
            plan.screen = monitor->identity;
    }

    QString path;
    QString problem;
    const outcome result = run_steps(plan, path, problem);
    if (result == outcome::started)
        return path;

    settings->is_recording = false;
    if (plan.clear_desktop && result != outcome::refused)
        restore_desktop();
    if (result == outcome::quitting)
        return {};
    LOG(ERROR) << "the recording could not be started: " << (problem.isEmpty() ? path : problem);
    if (plan.undo)
        plan.undo();
    show_notice(problem.isEmpty() ? QCoreApplication::translate("record_start",
                                                                "The recording could not be started. Please check "
                                                                "your devices and the recording folder, and try again.")
                                  : problem,
                plan.window);
    return {};
}

record_plan page_plan(record_base_frame* page, const sound_cards& cards)
{
    record_plan plan;
    plan.mic_on = cards.microphone->is_open();
    plan.speaker_on = cards.speaker->is_open();
    plan.window = page->window();
    plan.hide_windows = [page, cards] {
        page->bind_hotkeys(false);
        record_gmain::instance()->show_main_frame(false);
        cards.write_device_config();
    };
    plan.undo = [page] {
        page->bind_hotkeys(true);
        record_gmain::instance()->show_main_frame(true);
    };
    return plan;
}

QString chosen_screen_gone(const QRect& device)
{
    return QCoreApplication::translate(
               "record_start", "The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was "
                               "recorded.")
        .arg(device.width())
        .arg(device.height())
        .arg(device.x())
        .arg(device.y());
}

QRect monitor_of(const record_plan& plan)
{
    if (plan.screen) {
        if (const std::optional<platform::monitor_info> monitor = platform::monitor_with_identity(*plan.screen))
            return monitor->logical;
    }
    const QScreen* screen = owner_screen::of(plan.window);
    return screen ? screen->geometry() : QRect();
}

QRect work_area_of(const record_plan& plan)
{
    if (plan.screen) {
        if (const std::optional<platform::monitor_info> monitor = platform::monitor_with_identity(*plan.screen))
            return platform::available_area(*monitor);
    }
    const QScreen* screen = owner_screen::of(plan.window);
    return screen ? platform::available_area(screen) : QRect();
}

record_control_bar* show_floating_bar(int mode, const QString& path, const QRect& screen, QObject* context,
                                      std::function<void()> on_stopped)
{
    auto* bar = new record_control_bar(true, nullptr);
    bar->set_annotate_enabled(false);
    bar->set_screenshot_enabled(mode != record_mode_audio);
    bar->set_record_mode(mode);
    bar->set_record_path(path);
    QObject::connect(bar, &record_control_bar::sig_ctrl_operator_type, context, [=](record_control_type type) {
        if (type != record_control_stopped)
            return;
        on_stopped();
        bar->deleteLater();
    });
    bar->place_default(screen);
    bar->show_and_start();
    record_gmain::instance()->set_ctrl_bar(bar);
    return bar;
}

void restore_desktop()
{
    const global_settings* settings = global_settings::instance();
    if (settings->record_is_desk_icon)
        cwgt_utils::is_desktop_icon(true);
    if (settings->record_is_taskbar)
        cwgt_utils::show_taskbar(true);
}

bool wait_for_screen_picture()
{
    const obs_manage* engine = obs_manage::instance();
    const QDeadlineTimer deadline(screen_picture_limit_ms);
    // The source takes up a change of settings with its next frame, so its present size may be a stale one.
    while (!deadline.hasExpired() && wait_for_ms(screen_picture_poll_ms)) {
        int width = 0;
        int height = 0;
        engine->get_source_size(engine->monitor_source(), &width, &height);
        if (width != 0)
            return true;
    }
    LOG(INFO) << "desktop get source width and heigh failed";
    return false;
}

void write_device_config(bool mic_on, float mic_volume, bool speaker_on, float speaker_volume, const QString& mic_id)
{
    const obs_manage* engine = obs_manage::instance();
    device_config* config = device_config::instance();
    config->has_mic = engine->has_audio_devices(microphone_source_id);
    config->mic_on = mic_on;
    config->recording_mic_id = mic_id;
    config->mic_volume = mic_volume;
    config->has_speaker = engine->has_audio_devices(speaker_source_id);
    config->speaker_on = speaker_on;
    config->speaker_volume = speaker_volume;
}

QRect fix_record_rect(QRect area, const QRect& screen, area_fix fix)
{
    if (area == screen)
        return area;
    if (area.left() == screen.left())
        area.setLeft(area.left() + edge_gap);
    if (area.top() == screen.top())
        area.setTop(area.top() + edge_gap);
    if (fix == area_fix::edges_and_size)
        area.setSize({area.width() / 2 * 2, qMax(area.height(), least_height) / 2 * 2});
    if (area.right() == screen.right())
        area.setRight(area.right() - edge_gap);
    if (area.bottom() == screen.bottom())
        area.setBottom(area.bottom() - edge_gap);
    return area;
}
