// Scheduled recordings: their dialogs, the countdown in the title bar, and their start.

#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "record_desktop_frame/record_desktop_frame.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "record_task/record_task_list.h"
#include "record_task/record_task_logic.h"
#include "record_task/record_task_setting.h"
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
    record_task_config* store = record_task_config::instance();
    connect(store, &record_task_config::sig_record_task_cutdown, this, &record_main_frame::on_task_countdown);
    connect(store, &record_task_config::sig_visible_title_cutdown, this,
            [this] { ui->wgt_title->set_task_countdown(0); });
    store->start_timer();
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
    for (bool again = true; again;) {
        again = false;
        auto* list = new record_task_list(this);
        task_list_dialog = list;
        list->update_list();
        const bool accepted = list->exec() == QDialog::Accepted;
        list->hide();
        list->deleteLater();
        if (!accepted)
            return;

        record_task_item* task = list->is_edit() ? list->edit_task() : record_task_config::instance()->create_task();
        auto* editor = new record_task_setting(this);
        task_setting_dialog = editor;
        editor->set_task(task);
        QEventLoop loop;
        task_loop = &loop;
        connect(editor, &record_task_setting::clicked, &loop, [&loop, &again](bool yes) {
            again = yes;
            loop.quit();
        });
        editor->show();
        loop.exec();
        editor->hide();
        editor->deleteLater();
    }
}

void record_main_frame::on_task_countdown(qlonglong seconds, record_task_item* task)
{
    ui->wgt_title->set_task_countdown(seconds);
    if (seconds != 0)
        return;

    record_task_config* store = record_task_config::instance();
    store->stop_timer();
    close_task_dialogs();
    if (global_settings::instance()->is_recording)
        return; // its stop starts the scheduler again
    record_desktop->set_idle(false);
    if (!record_task_logic::instance()->start_task(task))
        return;
    if (!task->is_repeat()) {
        task->is_open = false;
        task->task_state = task_started;
        store->update_task(task);
    }
    store->delay_following_tasks(task->planned_end(), QDate::currentDate());
}

/// The scheduler goes on ticking in the event loops of these dialogs.
void record_main_frame::close_task_dialogs()
{
    record_gmain::instance()->close_task_conflict_dialog();
    if (task_list_dialog)
        task_list_dialog->reject();
    if (task_setting_dialog) {
        task_setting_dialog->hide();
        task_setting_dialog->set_area_widgets_visible(false);
    }
    if (task_loop)
        task_loop->quit();
}
