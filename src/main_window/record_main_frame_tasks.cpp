// Scheduled recordings: their dialogs, the countdown in the title bar, and their start.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int dotted_box_return_ms = 50;
constexpr auto task_row_hover_style =
    "#btn_task_setting { image: url(:/image/icon_global_setting_h.png); } #lab_task { color: #FF7D38; }";

} // namespace

void record_main_frame::connect_task_scheduler()
{
    ui->wgt_task->installEventFilter(this);
    connect(ui->btn_task_setting, &QPushButton::clicked, this, &record_main_frame::open_task_scheduler);
    // WIRE(record_task_config): start_timer(); sig_record_task_cutdown -> on_task_countdown;
    // sig_visible_title_cutdown -> ui->wgt_title->set_task_countdown(0)
}

/// The whole row acts as one button.
void record_main_frame::filter_task_row_event(const QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave)
        ui->wgt_task->setStyleSheet(type == QEvent::Enter ? task_row_hover_style : "");
    else if (type == QEvent::MouseButtonPress && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        open_task_scheduler();
}

void record_main_frame::open_task_scheduler()
{
    GAnalytics::instance()->sendEvent("global_scheduled_task");
    const mask_wgt mask = dim_body();
    const bool had_dotted_box = is_dotted_box_visible();
    show_dotted_box(false); // it would lie over the dialogs

    on_click_record_task();

    QTimer::singleShot(dotted_box_return_ms, this, [this, had_dotted_box] {
        if (had_dotted_box && !global_settings::instance()->is_task_recording)
            show_dotted_box(true);
    });
}

/// Goes back and forth between the list and the edit dialog, until the list is closed or a task starts.
void record_main_frame::on_click_record_task()
{
    // WIRE(record_task_list): loop: exec the list as task_list_dialog; if accepted, show a record_task_setting as
    // task_setting_dialog and run task_loop; go round again only when its clicked(true) ended the loop
}

void record_main_frame::on_task_countdown(qlonglong seconds, [[maybe_unused]] record_task_item* task)
{
    ui->wgt_title->set_task_countdown(seconds);
    if (seconds != 0)
        return;

    // WIRE(record_task_config): stop_timer();
    close_task_dialogs();
    if (global_settings::instance()->is_recording)
        return;
    // WIRE(record_task_logic): record_desktop->set_idle(false); start_task(task); store a one-shot task as done and
    // closed; delay_following_tasks(its end)
}

/// The scheduler goes on ticking in the event loops of these dialogs.
void record_main_frame::close_task_dialogs()
{
    record_gmain::instance()->close_task_conflict_dialog();
    if (task_list_dialog)
        task_list_dialog->reject();
    if (task_setting_dialog) {
        task_setting_dialog->hide();
        // WIRE(record_task_setting): give the member its real type; set_area_widgets_visible(false);
    }
    if (task_loop)
        task_loop->quit();
}
