// The bar's buttons, clock and hot keys.

#include "record_control_bar/record_control_bar.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/monitor_watch.h"
#include "record_control_bar/bar_geometry.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/overlay_window.h"
#include "record_control_bar/record_task_bar.h"
#include "record_control_bar/recording_end.h"
#include "record_control_bar/spotlight_settting.h"
#include "record_sdk/device_config.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_common_component/mouse_history.h"
#include "ui_record_control_bar.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_widgets/owner_screen.h"

#include <QCloseEvent>
#include <QDateTime>

namespace {

constexpr int tick_ms = 1000;
/// A busy screen makes a megabyte in a fraction of a second.
constexpr int size_check_ms = 100;
// Counted from the bar's construction, not from show_and_start().
constexpr int stop_lock_ms = 2000;
constexpr int popup_placement_delay_ms = 10;

constexpr char pause_style[] = "QPushButton{border-image:url(:/image/icon_player_pause_n.png);}"
                               "QPushButton:hover{border-image:url(:/image/icon_player_pause_p.png);}"
                               "QPushButton:pressed{border-image:url(:/image/icon_player_pause_p.png);}";
constexpr char resume_style[] = "QPushButton{border-image:url(:/image/icon_player_play_n.png);}"
                                "QPushButton:hover{border-image:url(:/image/icon_player_play_h.png);}"
                                "QPushButton:pressed{border-image:url(:/image/icon_player_play_p.png);}";

// Hours are not wrapped into days and may grow past two digits: 3725 seconds give 01:02:05, and
// 360000 give 100:00:00.
QString clock_text(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

record_control_bar::record_control_bar(bool top_level, QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::record_control_bar>())
    , spotlight_popup(std::make_unique<spotlight_settting>())
    , device_popup(std::make_unique<output_device_setting>())
    , slide(this, "pos")
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/image/logo.png"));
    setCursor(Qt::ArrowCursor);
    // Only a bar that is its own window needs these. One inside another window goes where that
    // window goes, and follow_monitors() would return at once for it.
    if (top_level) {
        make_overlay_window(this);
        connect(platform::monitor_watch::instance(), &platform::monitor_watch::changed, this,
                &record_control_bar::follow_monitors);
    }
    set_shadow_effect(ui->main_wgt, bar_geometry::corner_radius);
    set_movable(true);
    set_tool_tips();
    show_pause_state();

    connect_buttons();
    watch_engine();
    connect(spotlight_popup.get(), &spotlight_settting::sig_spotlight_size, this,
            &record_control_bar::sig_spotlight_size);
    // Dragging runs on these positions: on_hook_mouse_event() drops them unless mousePressEvent()
    // has set `pressed`.
    connect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &record_control_bar::on_hook_mouse_event);
    // Queued, so that the controls are raised from the event loop, after the slots that the signal
    // calls directly have run.
    connect(device_config::instance(), &device_config::sig_open_webcam, this, &record_control_bar::raise_controls,
            Qt::QueuedConnection);
    connect(&slide, &QPropertyAnimation::finished, this, &record_control_bar::on_slide_finished);
    // A coarse timer may be off by 5 percent, which is 50 ms in a full second. One that came early
    // would draw the old second again.
    elapsed_timer.setTimerType(Qt::PreciseTimer);
    // Single shot, because on_timer() sets the next tick itself with a newly computed length.
    elapsed_timer.setSingleShot(true);
    elapsed_timer.callOnTimeout(this, &record_control_bar::on_timer);
    size_timer.setInterval(size_check_ms);
    // Looks at the size only. An auto-stop by time is left to on_timer(), since the recorded time
    // is compared in whole seconds, and a scheduled task has no auto-stop here at all.
    size_timer.callOnTimeout(this, [this] {
        const global_settings* settings = global_settings::instance();
        if (!settings->is_task_recording && !settings->record_time_condition)
            check_auto_stop();
    });

    ui->btn_task->setDisabled(global_settings::instance()->is_task_recording);
    for (QWidget* button : {ui->btn_pause, ui->btn_stop}) {
        button->setEnabled(false);
        // The button is the timer's context, so the call is dropped if the bar is deleted before
        // the lock ends.
        QTimer::singleShot(stop_lock_ms, button, [button] { button->setEnabled(true); });
    }
}

record_control_bar::~record_control_bar() = default;

void record_control_bar::connect_buttons()
{
    using self = record_control_bar;
    connect(ui->btn_pause, &QPushButton::clicked, this, &self::on_pause_record);
    // Queued, because the stop handles events for a while, and the button may be gone afterwards.
    connect(ui->btn_stop, &QPushButton::clicked, this, &self::on_stop_record, Qt::QueuedConnection);
    connect(ui->btn_min, &QPushButton::clicked, this, &self::on_click_bar_min);
    connect(ui->btn_screen_shot, &QPushButton::clicked, this, &self::on_screenshot);
    connect(ui->btn_task, &QPushButton::clicked, this, &self::on_click_auto_stop_task);
    // The click hands over the button's new checked state. Only clicks are connected, so
    // setChecked() alone never reaches on_click_annotate().
    connect(ui->btn_pen, &QPushButton::clicked, this, &self::on_click_annotate);
    connect(ui->btn_spotlight, &QPushButton::clicked, this, &self::on_click_spotlight);
    connect(ui->btn_setting, &QPushButton::clicked, this, &self::on_click_setting);
}

// Gives Pause the text for a running recording, whatever `paused` says. Callers must follow it
// with show_pause_state(), which sets the right one.
void record_control_bar::set_tool_tips()
{
    const global_settings* settings = global_settings::instance();
    ui->btn_pause->setToolTips(tr("Pause (%1)").arg(settings->hotkey_pause_record));
    ui->btn_stop->setToolTips(tr("Stop (%1)").arg(settings->hotkey_start_or_stop_record));
    ui->btn_min->setToolTips(tr("Minimize"));
    ui->btn_screen_shot->setToolTips(tr("Take screenshot"));
    ui->btn_task->setToolTips(tr("Auto stop"));
    ui->btn_pen->setToolTips(tr("Annotate"));
    ui->btn_spotlight->setToolTips(tr("Spotlight"));
    ui->btn_setting->setToolTips(tr("Setting"));
}

void record_control_bar::show_pause_state()
{
    // The button shows what the next click does, not the present state: while paused it has the
    // play icon and the tip "Start".
    ui->btn_pause->setStyleSheet(paused ? resume_style : pause_style);
    ui->btn_pause->setToolTips(
        QString("%1 (%2)").arg(paused ? tr("Start") : tr("Pause"), global_settings::instance()->hotkey_pause_record));
}

void record_control_bar::set_record_mode(int mode)
{
    record_mode = mode;
    device_popup->set_mode(mode);
    // This also stops the spotlight hot key in the other modes, because on_hotkey() goes through
    // click(), which does nothing on a disabled button.
    ui->btn_spotlight->setEnabled(mode == record_mode_screen);
}

void record_control_bar::set_annotate_enabled(bool enabled)
{
    ui->btn_pen->setEnabled(enabled);
}

void record_control_bar::set_screenshot_enabled(bool enabled)
{
    ui->btn_screen_shot->setEnabled(enabled);
}

void record_control_bar::set_annotate_checked(bool checked)
{
    ui->btn_pen->setChecked(checked);
}

void record_control_bar::close_annotate()
{
    // setChecked() does not emit clicked, so the handler has to be called by hand for the canvas
    // to be told.
    ui->btn_pen->setChecked(false);
    on_click_annotate(false);
}

void record_control_bar::show_and_start()
{
    // The mode and the path must be set before this, since both go into the note about the
    // recording. The state comes before show(), which binds the hot keys: on_hotkey() and
    // on_pause_record() ignore everything in any other state.
    state = run_state::recording;
    note_recording_begun(record_file, recorded_type());
    show();
    start_timer(true);
}

void record_control_bar::start_timer(bool run)
{
    // With 12340 ms recorded, the next tick is due in 1000 - 340 = 660 ms. Exactly on a second the
    // wait is the full 1000 ms and never 0, so the timer cannot spin.
    if (run) {
        // Ticks that a busy main thread misses are not made up for, so each one is set anew from the engine's time.
        elapsed_timer.start(int(tick_ms - obs_manage::instance()->get_recorded_ms() % tick_ms));
        // on_timer() comes through here at each tick and so restarts a running timer. That only
        // shifts its 100 ms beat.
        size_timer.start();
    } else {
        elapsed_timer.stop();
        size_timer.stop();
    }
}

void record_control_bar::on_timer()
{
    show_clock();
    // Set before the auto-stop is checked, because that check may end the recording, and
    // wind_down() then halts the timers. In the other order a finished recording would be left
    // with a running clock. The check also has to be last, as the bar may be gone when a stop
    // returns.
    start_timer(true);
    // A scheduled task has its own end.
    if (!global_settings::instance()->is_task_recording)
        check_auto_stop();
}

void record_control_bar::show_clock()
{
    ui->lab_time->setText(clock_text(recorded_seconds()));
}

void record_control_bar::on_pause_record()
{
    if (state != run_state::recording)
        return;
    // Flipped first, as the button, the engine and the timers below all take the new value.
    // Halting the timers suspends the auto-stop's checks as well; on resuming, the next tick is
    // worked out from the engine's time, so the pause leaves no drift.
    paused = !paused;
    show_pause_state();
    obs_manage::instance()->pause_record(paused);
    show_clock();
    start_timer(!paused);
}

void record_control_bar::on_screenshot()
{
    if (record_mode == record_mode_audio)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Lets through one picture per clock second. The exchange stores the new time and returns the
    // old one: of two requests in second 100 the second is dropped, and one in second 101 passes.
    if (std::exchange(last_screenshot_time, now) == now)
        return;
    file_utils::check_record_dirs();
    obs_manage::instance()->take_screenshot(file_utils::new_picture_path());
}

void record_control_bar::on_click_spotlight()
{
    // A checkable button has already changed its state when clicked arrives, so this is the state
    // to bring about.
    const bool visible = ui->btn_spotlight->isChecked();
    set_spotlight_popup_visible(visible);
    if (visible)
        GAnalytics::instance()->sendEvent("recording_spotlight");
    emit sig_visible_spotlight(visible, spotlight_popup->ratio());
    raise_controls();
}

void record_control_bar::on_click_annotate(bool checked)
{
    emit sig_is_show_white_board(checked);
    update(); // Hiding the canvas, our ancestor, drops the repaints that were pending.
    raise_controls();
}

/// Above the dimming, canvas or webcam preview that has just been shown.
void record_control_bar::raise_controls()
{
    // The bar's window goes first, so that the pop-ups end up above it. For a bar inside another
    // window, window() is that outer window, which is raised as a whole.
    for (QWidget* control : std::initializer_list<QWidget*>{window(), device_popup.get(), spotlight_popup.get()})
        control->raise();
}

void record_control_bar::on_click_setting()
{
    set_setting_popup_visible(ui->btn_setting->isChecked());
}

void record_control_bar::on_click_auto_stop_task()
{
    if (auto_stop_popup)
        auto_stop_popup->deleteLater();
    // A new dialog each time, because the form loads the settings in its constructor. The old one
    // is only scheduled for deletion, and the pointer moves on to the new one at once.
    auto_stop_popup = new record_task_bar(this);
    owner_screen::centre(auto_stop_popup, this); // on the bar's monitor
    auto_stop_popup->show();
    auto_stop_popup->activateWindow();
    GAnalytics::instance()->sendEvent("recording_automatic_stop");
}

void record_control_bar::on_click_bar_min()
{
    // The device pop-up is shown only while this button is checked, so unchecking it keeps later
    // calls from bringing the pop-up back.
    ui->btn_setting->setChecked(false);
    hide_popups();
    // In webcam mode the receiver of the signal does the minimising; in the other modes the bar
    // docks itself at the screen's edge.
    if (record_mode == record_mode_webcam)
        emit sig_ctrl_operator_type(record_control_minimize);
    else
        slide_to_edge(bar_geometry::dock_ms);
}

void record_control_bar::connect_hotkeys(bool on)
{
    if (on)
        hotkey_mng::instance()->bind(true, this, &record_control_bar::on_hotkey);
    else
        hotkey_mng::instance()->disconnect(this);
}

void record_control_bar::on_hotkey(const QString& action)
{
    // Keys count only between show_and_start() and the stop. A second press while the file is
    // being closed does nothing.
    if (state != run_state::recording)
        return;

    if (action == hotkey_action::start_or_stop) {
        LOG(INFO) << "hotkey stop record";
        // Called directly, not queued as for the button. The bar may be gone when it returns, so
        // nothing after this may touch a member.
        on_stop_record(false);
    } else if (action == hotkey_action::pause) {
        LOG(INFO) << "hotkey pause record";
        on_pause_record();
    } else if (action == hotkey_action::screenshot) {
        LOG(INFO) << "hotkey screenshot record";
        on_screenshot();
    } else if (action == hotkey_action::drawing) {
        // click() instead of the handler: it flips the checked state along with the canvas, and it
        // respects set_annotate_enabled(false).
        ui->btn_pen->click();
    } else if (action == hotkey_action::spotlight) {
        ui->btn_spotlight->click();
    } else if (action == hotkey_action::webcam && record_mode == record_mode_screen) {
        record_gmain::instance()->toggle_webcam();
        raise_controls();
    }
}

void record_control_bar::closeEvent(QCloseEvent* event)
{
    // A close request from the window system leaves the bar standing. It goes away by being hidden
    // or deleted.
    event->ignore();
}

void record_control_bar::showEvent(QShowEvent*)
{
    connect_hotkeys(true);
    // Placed from the event loop and not from within show(), since move_popups() reads the bar's
    // position and size on the desktop.
    QTimer::singleShot(popup_placement_delay_ms, this, &record_control_bar::move_popups);
}

void record_control_bar::hideEvent(QHideEvent* event)
{
    // A hidden bar may miss the button's release. Left set, the flag would let the next pointer
    // position drag the bar.
    pressed = false;
    // The hot keys go on working while the bar's window is minimised or on another workspace.
    if (!event->spontaneous())
        connect_hotkeys(false);
}

void record_control_bar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: set_tool_tips() writes "Pause" even while paused, and
        // show_pause_state() then corrects it.
        set_tool_tips();
        show_pause_state();
    }
    base_wgt::changeEvent(event);
}
