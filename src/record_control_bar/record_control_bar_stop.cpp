// The end of a recording: by hand, by auto-stop, or because the output broke.

#include "record_control_bar/record_control_bar.h"

#include "main_frame/record_gmain.h"
#include "record_control_bar/custom_event.h"
#include "record_control_bar/mouse_effects.h"
#include "record_control_bar/record_task_bar.h"
#include "record_control_bar/recording_end.h"
#include "record_sdk/obs_manage.h"
#include "record_task/record_task_config.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/mouse_history.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/GAnalytics.h"

#include <QCoreApplication>

namespace {

/// "Only this time" is used up by any stop.
void reset_one_time_auto_stop()
{
    global_settings* settings = global_settings::instance();
    if (settings->is_auto_stop && settings->record_is_one_time) {
        settings->is_auto_stop = false;
        settings->save_auto_stop();
    }
    // Sent after every stop, whether or not the setting has changed. sendEvent() delivers before
    // it returns and takes no ownership, so the event can live on the stack.
    if (const QWidget* body = record_gmain::instance()->main_widget()) {
        custom_event event(custom_event::auto_stop_changed);
        QCoreApplication::sendEvent(body->window(), &event);
    }
}

void show_end_notice(const QString& text)
{
    // Has no parent and deletes itself on closing, so it outlives a bar that is deleted meanwhile.
    // show() does not wait for an answer.
    auto* notice = new custom_question_dialog(text);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->set_single_button_text(record_gmain::tr("OK"));
    notice->show();
}

void show_failure(const QString& reason, bool kept)
{
    const QString text =
        kept ? record_control_bar::tr("The recording had to stop: %1\nWhat was recorded until then has been kept.")
             : record_control_bar::tr("The recording had to stop: %1\nNothing could be recorded.");
    LOG(INFO) << (kept ? "the recording had to stop and is kept" : "the recording had to stop and left nothing");
    show_end_notice(text.arg(reason));
}

/// After a stop that was asked for.
void show_nothing_kept()
{
    LOG(INFO) << "the recording left nothing that plays";
    show_end_notice(record_control_bar::tr("The recording left nothing that plays, so no file was kept."));
}

void send_duration_event(qint64 seconds)
{
    GAnalytics::instance()->sendEvent(duration_event(seconds));
}

} // namespace

void record_control_bar::watch_engine()
{
    // The reason is kept for on_stop_record() to report. If a failure comes while a stop is
    // already under way, the new call returns at once, but the running stop still finds the reason
    // and shows it.
    connect(obs_manage::instance(), &obs_manage::sig_record_failed, this, [this](const QString& reason) {
        if (!is_running())
            return;
        failure = reason;
        // Puts the stop off to the event loop, so that the engine is not stopped from inside its
        // own signal. With the bar as context, the call lapses if the bar is deleted first.
        QTimer::singleShot(0, this, [this] { on_stop_record(false); });
    });
}

void record_control_bar::on_stop_record(bool click)
{
    // Noted before the state is looked at: a quit that arrives during a stop under way must still
    // silence that stop's report.
    quitting |= click;
    if (state != run_state::recording)
        return;
    // From here on a second call returns above, which matters because the events handled below may
    // bring another click, hot key or failure.
    state = run_state::stopping;
    LOG(INFO) << "------------------- on stop record ---------------------";
    wind_down();

    // Events are handled from here on, and the bar's window may be deleted by one of them.
    const QPointer<record_control_bar> alive = this;
    // Read before the recording is closed, and kept in a local for the event at the end, when the
    // bar may no longer exist.
    const qint64 seconds = recorded_seconds();
    // The path is passed as a copy, since the member would go with the bar if that were deleted
    // during the call. The lines after it use singletons only, until `alive` has been tested.
    const bool kept = close_recording(QString(record_file), recorded_type(), click);
    record_gmain::instance()->update_record_path();
    global_settings::instance()->is_recording = false;
    record_task_config::instance()->start_timer();
    LOG(INFO) << "------------------- on stop record end---------------------";

    if (alive) {
        // Idle before the signal, so that a slot asking is_running() learns that the recording is
        // over.
        state = run_state::idle;
        if (!quitting) {
            // Taken out before the signal, whose slots may dispose of the bar. After it only
            // locals are used.
            const QString reason = std::exchange(failure, {});
            emit sig_ctrl_operator_type(record_control_stopped);
            if (!reason.isEmpty())
                show_failure(reason, kept);
            else if (!kept)
                show_nothing_kept();
        }
    }
    send_duration_event(seconds);
}

void record_control_bar::wind_down()
{
    // Ends the pointer positions too, so a drag that is still held cannot move the bar any more.
    mouse_history::instance()->disconnect(this);
    hide_popups();
    stop_mouse_effects();
    start_timer(false);
    if (auto_stop_popup)
        auto_stop_popup->hide();
    reset_one_time_auto_stop();
    // The webcam window hides itself, bar and all.
    if (record_mode != record_mode_webcam)
        hide();
}

qint64 record_control_bar::recorded_seconds()
{
    // Rounds down: 59999 ms are 59 seconds.
    return obs_manage::instance()->get_recorded_ms() / 1000;
}

void record_control_bar::check_auto_stop()
{
    const global_settings* settings = global_settings::instance();
    if (!settings->is_auto_stop)
        return;
    constexpr quint64 mebibyte = 1024 * 1024;
    // The size counts in units of 1024 * 1024 bytes, so a setting of 100 is reached at 104857600
    // bytes. The product is 64 bits wide, as 4096 units already exceed 32 bits.
    const bool reached = settings->record_time_condition ? recorded_seconds() > settings->record_duration
                                                         : obs_manage::instance()->get_record_size_bytes() >=
                                                               quint64(settings->record_size) * mebibyte;
    if (!reached)
        return;
    on_stop_record(false);
    // Comes after the stop, so that the file is registered before the action runs. The settings
    // belong to a singleton and can still be read if the bar has gone.
    run_end_action(settings->record_end_dothing);
}
