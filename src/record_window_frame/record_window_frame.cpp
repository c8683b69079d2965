/*
 * Turns the choice made in the chooser, or the lack of one, into a recording. The chooser's
 * signals store the mode and the window handle, then start_record() builds a plan with check,
 * prepare and undo steps, hands it to start_recording() and puts up the floating bar. The bar's
 * end leads to restore_after_record(), which clears the choice and brings a page back.
 * m_capture_mode and m_record_hwnd are the shared state, and forget_choice() resets both together.
 * While a single window is recorded, a watcher and a timer both lead to check_recorded_window(),
 * which stops the recording through the bar.
 */
#include "record_window_frame.h"

#include "follow_geometry.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/window_watcher.h"
#include "platform/desktop/windows.h"
#include "record_common/record_start.h"
#include "record_common/recorded_monitor.h"
#include "record_control_bar/record_control_bar.h"
#include "record_control_bar/record_types.h"
#include "record_desktop_frame/dotted_range_box.h"
#include "record_sdk/obs_manage.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "ui_common_component/custom_wgt/mask_wgt.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_window_frame.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "window_preview_main_frame.h"

namespace {

// The timer is the slower of two ways to notice a lost window: one that goes 300 ms after a tick
// would wait another 700 ms, unless the watcher's signal comes first.
constexpr int window_check_ms = 1000;
constexpr int question_height = 200;

QString hwnd_text(WId window)
{
    return QString::asprintf("%p", reinterpret_cast<void*>(window));
}

} // namespace

record_window_frame::record_window_frame(QWidget* parent)
    : record_base_frame(parent)
    , ui(std::make_unique<Ui::record_window_frame>())
{
    ui->setupUi(this);
    m_sound = {ui->mic_box, ui->sound_box};
    ui->window_box->set_selected(true);
    source_card::select_on_click({ui->window_box, ui->sound_box, ui->mic_box});

    connect(ui->window_box, &base_wgt::clicked, this, &record_window_frame::on_popup_window_list);
    // The two cards are of different classes, so the list needs its element type spelled out; a
    // bare braced list could not deduce one.
    for (audio_source_card* card : std::initializer_list<audio_source_card*>{ui->sound_box, ui->mic_box})
        connect(card, &audio_source_card::sig_audio_more_option, this,
                [this] { m_sound.open_more_options(this, [this] { update_record_enable(); }); });
    connect(ui->sound_box, &record_sound_box::sig_speaker_is_open, this, &record_window_frame::update_record_enable);
    connect(ui->mic_box, &record_microphone_box::sig_microphone_is_open, this,
            &record_window_frame::update_record_enable);
    connect(ui->btn_back, &QPushButton::clicked, this, [this] {
        set_idle(true);
        emit sig_go_home_page();
    });
}

// The dotted box is created without a parent, so Qt would not delete it along with the page.
record_window_frame::~record_window_frame()
{
    stop_following();
}

void record_window_frame::set_idle(bool idle)
{
    if (idle) {
        ui->sound_box->set_open(false);
        ui->window_box->set_window_text(tr("Select window"));
    } else {
        ui->sound_box->set_open(true);
        ui->mic_box->load_devices();
    }
    ui->mic_box->set_open(false);
    // Sent last and without asking the cards, so it overrides anything that switching them
    // reported through update_record_enable().
    emit sig_is_enable_record(true);
}

void record_window_frame::bind_hotkeys(bool bind)
{
    hotkey_mng::instance()->bind(bind, this, &record_window_frame::on_hotkey);
}

void record_window_frame::on_hotkey(const QString& action)
{
    // The chooser stands in the main window's place while it is open.
    const bool choosing = m_chooser && m_chooser->isVisible();
    if (action == hotkey_action::start_or_stop) {
        // During the countdown the key must not start a second recording.
        if (global_settings::instance()->is_recording)
            return;
        // What the chooser shows is the choice: the key records it, as the chooser's Record does.
        if (choosing)
            m_chooser->record();
        else
            start_record();
    } else if (action == hotkey_action::screenshot) {
        record_gmain::instance()->take_screenshot(choosing ? m_chooser : nullptr);
    }
}

// A recording needs at least one open sound card: with speaker and microphone both closed this
// sends false.
void record_window_frame::update_record_enable()
{
    emit sig_is_enable_record(m_sound.any_open());
}

void record_window_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    record_base_frame::changeEvent(event);
}

void record_window_frame::on_popup_window_list()
{
    record_gmain::instance()->show_main_frame(false);
    // The connections are made once, together with the chooser. Made at each opening they would
    // add up, and the second opening would start two recordings.
    if (!m_chooser) {
        m_chooser = new window_preview_main_frame();
        connect(m_chooser, &window_preview_main_frame::sig_start_window_record, this,
                [this](bool single_record, const QList<window_info_item*>& list) {
                    m_capture_mode = single_record ? capture_single_window : capture_window_canvas;
                    m_record_hwnd = list.value(0) ? list.first()->hwnd : 0;
                    start_record();
                });
        connect(m_chooser, &window_preview_main_frame::sig_start_fullscreen_record, this, [this] {
            m_capture_mode = capture_full_screen;
            start_record();
        });
    }
    // This only schedules the reset; it runs when control is back in the event loop, after the
    // chooser has been centred and shown.
    m_chooser->prepare_open();
    record_gmain::instance()->center_window(m_chooser);
    m_chooser->show();
}

bool record_window_frame::start_record()
{
    if (global_settings::instance()->is_recording)
        return false;
    record_gmain* shell = record_gmain::instance();
    // The choice is dropped on a conflict, and the main frame must be shown again because opening
    // the chooser hid it.
    if (shell->check_task_conflict(shell->main_widget())) {
        forget_choice();
        shell->show_main_frame(true);
        return false;
    }

    // The window can close between the choice and the start. On a yes the start goes on for the
    // full screen; on a no the page returns with nothing chosen.
    if (m_capture_mode == capture_single_window && !platform::window_exists(platform::window_id(m_record_hwnd))) {
        LOG(INFO) << "capture window is close, [window name]:,[window hwnd:]" << hwnd_text(m_record_hwnd).toStdString();
        if (!ask_keep_full_screen(tr("With the chosen window closed, whether to keep recording the full screen?"))) {
            forget_choice();
            shell->show_main_frame(true);
            return false;
        }
        LOG(INFO) << "windw is close,to unchecked window record";
        // This also sets the mode to full screen, so it has to come before the mode is copied
        // below.
        forget_choice();
    }

    // A copy, because forget_choice() resets the member, and the steps of the plan and the code
    // after the start must agree on one mode.
    const int mode = m_capture_mode;
    record_plan plan = page_plan(this, m_sound);
    // The countdown and the bar show where the recording is: on the primary monitor for the full screen, which is what
    // is recorded then, and on the window's for a window; for a canvas of windows on the page's. The full screen is
    // the primary monitor as the start begins, wherever it goes meanwhile, as the screen page holds on to its own.
    const std::optional<platform::monitor_info> primary =
        mode == capture_full_screen ? platform::monitor_with_index(0) : std::nullopt;
    if (primary) {
        plan.screen = primary->identity;
        // Answers an empty string while the monitor can still be found by its identity, and
        // otherwise the text that says it has gone.
        plan.check = [primary] {
            return platform::monitor_with_identity(primary->identity) ? QString() : chosen_screen_gone(primary->device);
        };
    } else if (const std::optional<platform::monitor_info> holder = monitor_of_window()) {
        plan.screen = holder->identity;
    }
    // Without a monitor at index 0 the full-screen case answers false here, so no size or source
    // is set up for it.
    plan.prepare = [this, mode, primary] {
        if (mode == capture_single_window)
            return prepare_single_window();
        if (mode == capture_window_canvas)
            return obs_manage::instance()->is_running();
        return primary && prepare_full_screen(primary->identity);
    };
    // The page's own undo is captured before it is replaced, and runs last, once the state behind
    // the page has been reset.
    plan.undo = [this, show_page = plan.undo] {
        forget_screen();
        forget_choice();
        m_sound.reset();
        update_record_enable();
        show_page();
    };
    const QString path = start_recording(plan);
    if (path.isEmpty()) {
        // Also when the program is quitting or a start is under way: what this start chose must not linger.
        if (!global_settings::instance()->is_recording)
            forget_choice();
        return false;
    }

    // A window stays where it is when its monitor moves, and another monitor takes that place.
    const std::optional<platform::monitor_info> holder = monitor_of_window();
    m_ctrl_bar = show_floating_bar(record_mode_window, path, holder ? holder->logical : monitor_of(plan), this,
                                   [this] { restore_after_record(); });
    // The monitor may go during the countdown, before this connection exists. Its notice keeps
    // that fact, so it is read once by hand; both ways need the bar, which now exists.
    if (m_screen) {
        connect(m_screen, &recorded_monitor::lost, this, &record_window_frame::stop_for_screen);
        if (!m_screen->notice().isEmpty())
            stop_for_screen(); // it went during the start
    }
    if (mode == capture_single_window) {
        // The bar was not there when the window was prepared, so this call is what first places it
        // by the window.
        on_set_dotted_pos();
        start_window_check();
    }
    return true;
}

bool record_window_frame::prepare_single_window()
{
    const auto window = platform::window_id(m_record_hwnd);
    if (platform::is_window_minimized(window) || !platform::is_window_visible(window))
        LOG(INFO) << "capture window set top, [window name]:,[window hwnd:]" << hwnd_text(m_record_hwnd).toStdString();
    cwgt_utils::bring_window_to_front(m_record_hwnd);
    on_set_dotted_pos();
    start_following();
    // The window is tested again because it may have closed since start_record() looked.
    return obs_manage::instance()->is_running() && platform::window_exists(window);
}

std::optional<platform::monitor_info> record_window_frame::monitor_of_window() const
{
    if (m_capture_mode != capture_single_window)
        return std::nullopt;
    const QRect window = cwgt_utils::get_window_rect(m_record_hwnd);
    // The centre decides for a window across two monitors: one spanning x 1500 to 2499 has its
    // centre at 1999, and so belongs to a monitor that begins at 1920. A window without a
    // rectangle has no monitor.
    return window.isNull() ? std::nullopt : platform::monitor_under(window.center());
}

bool record_window_frame::prepare_full_screen(const platform::monitor_identity& recorded)
{
    // The screen source follows the monitor by what it is, and so does the recording.
    const std::optional<platform::monitor_info> primary = platform::monitor_with_identity(recorded);
    if (!primary)
        return false;
    obs_manage* engine = obs_manage::instance();
    const QRect screen = primary->device;
    engine->reset_video(screen.width(), screen.height(), screen.width(), screen.height());
    engine->set_monitor_source(primary->index, engine->is_wgc_supported() ? engine->capture_method() : 0, screen);
    forget_screen();
    m_screen = new recorded_monitor(*primary, this);
    if (engine->is_running())
        wait_for_screen_picture(); // the recording starts without a picture too
    return engine->is_running();
}

// Without a running bar there is nothing to stop. Otherwise the bar ends the recording, and
// restore_after_record() shows the monitor's notice.
void record_window_frame::stop_for_screen()
{
    if (m_ctrl_bar && m_ctrl_bar->is_running())
        m_ctrl_bar->on_stop_record(false);
}

void record_window_frame::forget_screen()
{
    // Deleting later keeps the object alive until its own lost signal has been handled, should
    // that signal have led here.
    if (m_screen)
        m_screen->deleteLater();
    m_screen = nullptr;
}

bool record_window_frame::ask_keep_full_screen(const QString& message)
{
    QWidget* cover = record_gmain::instance()->main_widget();
    // The mask covers the main widget as long as the question runs, and goes with the scope on
    // either answer.
    const std::unique_ptr<mask_wgt> mask(cover ? new mask_wgt({"record_main_frame"}, cover) : nullptr);
    custom_question_dialog question(message, window());
    question.set_ok_text(tr("OK"));
    question.set_cancel_text(tr("Cancel"));
    question.setFixedHeight(question_height);
    // Closing the dialog counts as a no, like Cancel.
    if (question.exec() == QDialog::Accepted)
        return true;
    m_record_hwnd = 0;
    ui->window_box->set_window_text(tr("Select window"));
    return false;
}

// The check timer is not stopped here: its next tick finds the handle at 0 and stops it.
void record_window_frame::forget_choice()
{
    remove_all_window_sources();
    stop_following();
    m_record_hwnd = 0;
    m_capture_mode = capture_full_screen;
    ui->window_box->set_window_text(tr("Select window"));
}

void record_window_frame::restore_after_record()
{
    m_ctrl_bar = nullptr;
    // Copied now, because forget_screen() drops the object that holds it.
    const QString notice = m_screen ? m_screen->notice() : QString();
    forget_screen();
    forget_choice();
    obs_manage::instance()->remove_monitor_item();
    m_sound.reset();
    update_record_enable();
    if (global_settings::instance()->record_end_open_view) {
        record_gmain::instance()->change_frame(frame_files_after_recording);
    } else {
        // Only the way back to this page binds its hotkeys again; the files frame opens without
        // them.
        bind_hotkeys(true);
        record_gmain::instance()->show_main_frame(true);
    }
    // Over the window that comes back, which would otherwise cover it.
    if (!notice.isEmpty())
        show_notice(notice, record_gmain::instance()->shown_window());
}

void record_window_frame::start_following()
{
    stop_following();
    m_watcher = new platform::window_watcher(platform::window_id(m_record_hwnd), this);
    connect(m_watcher, &platform::window_watcher::moved, this, &record_window_frame::on_set_dotted_pos);
    // The check decides at once rather than at its next tick.
    connect(m_watcher, &platform::window_watcher::hidden, this, &record_window_frame::check_recorded_window,
            Qt::QueuedConnection);
    // Queued, because the check can end the recording and so reach stop_following(), which deletes
    // the watcher outright; the signal has to be finished by then.
    connect(m_watcher, &platform::window_watcher::closed, this, &record_window_frame::check_recorded_window,
            Qt::QueuedConnection);
}

void record_window_frame::stop_following()
{
    delete m_watcher;
    if (m_dotted_box)
        m_dotted_box->deleteLater();
    // Cleared by hand, because a box waiting for deleteLater() still exists and
    // on_set_dotted_pos() would take it up again. The watcher's pointer clears itself, as that
    // object is deleted at once.
    m_dotted_box = nullptr;
}

void record_window_frame::on_set_dotted_pos()
{
    // A move reported just before the stop finds no window any more.
    if (!m_record_hwnd)
        return;
    if (!m_dotted_box) {
        m_dotted_box = new dotted_range_box();
        m_dotted_box->set_recording(true);
        m_dotted_box->show();
    }
    // When the window gives no rectangle, the frame and the bar stay where they were.
    const QRect window = cwgt_utils::get_window_rect(m_record_hwnd);
    if (window.isNull())
        return;
    m_dotted_box->set_area(followed_frame_area(window, work_area_around(window)));
    if (m_ctrl_bar)
        m_ctrl_bar->place_at(cwgt_utils::get_ctrl_bar_pos(platform::to_logical(window)));
}

void record_window_frame::start_window_check()
{
    if (m_check_timer)
        m_check_timer->deleteLater();
    m_check_timer = new QTimer(this);
    connect(m_check_timer, &QTimer::timeout, this, &record_window_frame::check_recorded_window);
    m_check_timer->start(window_check_ms);
}

void record_window_frame::check_recorded_window()
{
    if (!m_record_hwnd) {
        if (m_check_timer)
            m_check_timer->stop();
        return;
    }
    const auto window = platform::window_id(m_record_hwnd);
    if (!platform::is_window_minimized(window) && platform::is_window_visible(window))
        return;
    // Stopped before the bar is asked, so that later ticks do not ask for the same stop again.
    if (m_check_timer)
        m_check_timer->stop();
    if (m_ctrl_bar && !m_ctrl_bar->isHidden() && m_ctrl_bar->is_running())
        m_ctrl_bar->on_stop_record(false);
}
