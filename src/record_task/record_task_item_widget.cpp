#include "record_task_item_widget.h"
#include "ui_record_task_item_widget.h"

#include "record_task_config.h"
#include "record_task_item.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/cwgt_utils.h"

namespace {

constexpr int column_gap = 6; // between a column's text and the next column
constexpr int column_count = 7;
constexpr int every_day_width = 100;
constexpr int two_line_break = 8;
constexpr int two_line_label_height = 42;
constexpr int two_line_row_height = 60;
constexpr int row_height = 38;
constexpr int elide_room = 5;
constexpr auto switch_style = "QPushButton{border:0px;border-image:url(%1)}";
constexpr auto switch_on = ":/image/record_task/icon_switch_p.png";
constexpr auto switch_off = ":/image/record_task/icon_switch_n.png";

} // namespace

QString task_length_text(qint64 seconds)
{
    if (seconds < 0 || seconds >= seconds_per_day)
        return "0";
    return QTime(0, 0).addSecs(int(seconds)).toString("hh:mm:ss");
}

record_task_item_widget::record_task_item_widget(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::record_task_item_widgetClass>())
{
    init_ui();
    connect(ui->btn_state, &QPushButton::clicked, this, &record_task_item_widget::toggle_switch);
    connect(ui->btn_edit, &QPushButton::clicked, this, [this] { emit sig_edit_task_item(task_item); });
    connect(ui->btn_del, &QPushButton::clicked, this, [this] { emit sig_delete_task_item(task_item); });
}

record_task_item_widget::~record_task_item_widget()
{
    if (task_item)
        disconnect(task_item, &record_task_item::sig_task_expired, nullptr, nullptr);
}

void record_task_item_widget::init_ui()
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->btn_edit->setToolTip(tr("Edit"));
    ui->btn_del->setToolTip(tr("Delete"));
}

void record_task_item_widget::set_column_positions(const QList<int>& positions, int width)
{
    repeat_width = width;
    if (positions.size() < column_count)
        return;
    const QList<QWidget*> columns{ui->lab_name,  ui->lab_time, ui->lab_duration, ui->lab_repeat,
                                  ui->btn_state, ui->btn_edit, ui->btn_del};
    for (int i = 0; i < column_count; ++i)
        columns[i]->move(positions[i], columns[i]->y());
}

void record_task_item_widget::set_task(record_task_item* task)
{
    task_item = task;
    disconnect(task, &record_task_item::sig_task_expired, nullptr, nullptr);
    connect(task, &record_task_item::sig_task_expired, this, &record_task_item_widget::show_expired_look);

    // The name has the room up to the start time's column.
    const int name_room = ui->lab_time->x() - ui->lab_name->x() - column_gap;
    ui->lab_name->setText(cwgt_utils::elided_text(task->task_name, ui->lab_name->font(), name_room));
    ui->lab_name->setToolTip(task->task_name);
    show_switch();
    if (!task->is_repeat() && (task->check_expired() || task->task_state == task_started))
        show_expired_look();

    if (task->is_duration) {
        ui->lab_duration->setText(task_length_text(task->duration));
    } else {
        const QDateTime start = task->start();
        const QDateTime end = parse_task_time(task->end_time);
        ui->lab_duration->setText(start.isValid() && end.isValid() ? task_length_text(task->length_seconds())
                                                                   : "00:00:00");
    }

    show_repeat_text(task);
    const bool any_flag = std::any_of(task->repeat_date.begin(), task->repeat_date.end(), [](bool on) { return on; });
    const QDateTime start = task->start();
    ui->lab_time->setText(any_flag ? start.toString("hh:mm:ss") : format_task_time(start));
}

void record_task_item_widget::show_switch()
{
    ui->btn_state->setStyleSheet(QString(switch_style).arg(task_item->is_open ? switch_on : switch_off));
}

void record_task_item_widget::show_repeat_text(record_task_item* task)
{
    const QStringList days{tr("Mon"), tr("Tues"), tr("Wed"), tr("Thur"), tr("Fri"), tr("Sat"), tr("Sun")};
    QString text;
    if (task->repeat_date[every_day_flag]) {
        text = tr("Every day");
        ui->lab_repeat->setFixedWidth(every_day_width);
    } else {
        ui->lab_repeat->setFixedWidth(repeat_width);
        QStringList set_days;
        for (int i = 0; i < weekday_count; ++i) {
            if (task->repeat_date[i])
                set_days.append(days[i]);
        }
        text = set_days.join(", ");
    }
    ui->lab_repeat->setToolTip(text);

    if (text.size() >= two_line_break && text != tr("Every day")) {
        QString shown = cwgt_utils::elided_text(text, ui->lab_repeat->font(), repeat_width - elide_room);
        if (shown.size() < two_line_break)
            shown = shown.leftJustified(two_line_break);
        shown.insert(two_line_break, '\n');
        ui->lab_repeat->setFixedHeight(two_line_label_height);
        setFixedHeight(two_line_row_height);
        ui->lab_repeat->setText(shown);
        return;
    }
    setFixedHeight(row_height);
    ui->lab_repeat->setText(text);
}

void record_task_item_widget::toggle_switch()
{
    task_item->is_open = !task_item->is_open;
    if (!record_task_config::instance()->update_task(task_item)) {
        task_item->is_open = !task_item->is_open;
        custom_question_dialog message(
            QCoreApplication::translate("record_task_setting", "The task could not be saved. Please try again."),
            window());
        message.set_single_button_text(QCoreApplication::translate("record_task_setting", "OK"));
        message.exec();
        return;
    }
    show_switch();
}

void record_task_item_widget::show_expired_look()
{
    ui->btn_state->hide();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->btn_edit), static_cast<QWidget*>(ui->lab_name), static_cast<QWidget*>(ui->lab_time),
          static_cast<QWidget*>(ui->lab_duration), static_cast<QWidget*>(ui->lab_repeat)})
        widget->setEnabled(false);
}
