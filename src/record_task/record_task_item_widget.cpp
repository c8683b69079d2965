/*
 * Shows one scheduled task as a row of four texts, a switch and the edit and delete buttons.
 * set_task() binds the row to a task and fills the texts; it has to come before text_widths() can
 * report real widths and before the switch is used. set_column_positions() then places the columns
 * and fits the name and the repeat days to them again. The switch saves through the task store,
 * while edit and delete are only signalled. When the task expires, its signal turns the row grey.
 */
#include "record_task_item_widget.h"
#include "ui_record_task_item_widget.h"

#include "record_task_config.h"
#include "record_task_item.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/cwgt_utils.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int column_gap = 6; // between a column's text and the next column
// The columns are name, time, duration, repeat, switch, edit and delete; the first four are texts.
constexpr int column_count = 7;
constexpr int text_column_count = 4;
constexpr int two_line_label_height = 42;
constexpr int two_line_row_height = 60;
constexpr int row_height = 38;
constexpr auto switch_style = "QPushButton{border:0px;border-image:url(%1)}";
constexpr auto switch_on = ":/image/record_task/icon_switch_p.png";
constexpr auto switch_off = ":/image/record_task/icon_switch_n.png";

} // namespace

QString task_length_text(qint64 seconds)
{
    // QTime wraps at midnight, so 90000 seconds would read as 01:00:00; lengths outside one day
    // give "0" instead. 3725 seconds give "01:02:05".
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
    // The lambdas read task_item at the moment of the click, so they follow a later set_task().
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
    // With fewer positions than columns the widgets stay where they are, but the new repeat width
    // still applies.
    if (positions.size() >= column_count) {
        // The order must match that of the positions. The repeat label, last of the texts, gets
        // its width from show_repeat_text() and not from the loop below.
        const QList<QWidget*> columns{ui->lab_name,  ui->lab_time, ui->lab_duration, ui->lab_repeat,
                                      ui->btn_state, ui->btn_edit, ui->btn_del};
        for (int i = 0; i < column_count; ++i)
            columns[i]->move(positions[i], columns[i]->y());
        // Each text label reaches to the next column, so that none paints over its neighbour.
        for (int i = 0; i < text_column_count - 1; ++i)
            columns[i]->resize(std::max(0, positions[i + 1] - positions[i] - column_gap), columns[i]->height());
    }
    // The name and repeat texts were shortened or wrapped for the old widths, so they are fitted
    // again from the task.
    if (task_item) {
        show_name();
        show_repeat_text(task_item);
    }
}

// Returns the widths that the name, time, duration and repeat texts would like, in that order. The
// name is measured from the task, since its label may hold a shortened text; time and duration are
// measured from their labels.
QList<int> record_task_item_widget::text_widths() const
{
    ui->lab_name->ensurePolished(); // the row's style sheet gives its labels their font
    const QFontMetrics metrics = ui->lab_name->fontMetrics();
    int repeat = 0;
    if (task_item && task_item->repeat_date[every_day_flag]) {
        repeat = metrics.horizontalAdvance(tr("Every day"));
    } else if (task_item) {
        // The days can wrap onto a second line, so the column asks only for the widest single day
        // with its comma: for Mon and Wed, the wider of "Mon," and "Wed,".
        for (int i = 0; i < weekday_count; ++i) {
            if (task_item->repeat_date[i])
                repeat = std::max(repeat, metrics.horizontalAdvance(day_names()[i] + ","));
        }
    }
    return {task_item ? metrics.horizontalAdvance(task_item->task_name) : 0,
            metrics.horizontalAdvance(ui->lab_time->text()), metrics.horizontalAdvance(ui->lab_duration->text()),
            repeat};
}

void record_task_item_widget::show_name()
{
    // The name has the room up to the start time's column.
    const int name_room = ui->lab_time->x() - ui->lab_name->x() - column_gap;
    // With the name at 10 and the time at 130 the room is 130 - 10 - 6 = 114. Columns that are too
    // close would give a negative width, which becomes 0.
    ui->lab_name->resize(std::max(0, name_room), ui->lab_name->height());
    ui->lab_name->setText(cwgt_utils::elided_text(task_item->task_name, ui->lab_name->font(), name_room));
    ui->lab_name->setToolTip(task_item->task_name);
}

void record_task_item_widget::set_task(record_task_item* task)
{
    ensurePolished(); // the texts are fitted in the font that the row's style sheet gives
    task_item = task;
    // Null receiver and slot drop every connection of this signal, so setting the task again does
    // not call the row twice.
    disconnect(task, &record_task_item::sig_task_expired, nullptr, nullptr);
    connect(task, &record_task_item::sig_task_expired, this, &record_task_item_widget::show_expired_look);

    show_name();
    show_switch();
    // A repeating task keeps its switch even after a run, since it will start again. For a
    // one-time task check_expired() also marks it expired.
    if (!task->is_repeat() && (task->check_expired() || task->task_state == task_started))
        show_expired_look();

    if (task->is_duration) {
        ui->lab_duration->setText(task_length_text(task->duration));
    } else {
        // Without a fixed duration the length follows from both times, and an unreadable one shows
        // as zero.
        const QDateTime start = task->start();
        const QDateTime end = parse_task_time(task->end_time);
        ui->lab_duration->setText(start.isValid() && end.isValid() ? task_length_text(task->length_seconds())
                                                                   : "00:00:00");
    }

    show_repeat_text(task);
    // A repeating task shows only its time of day, as its date moves on with each occurrence.
    const bool any_flag = std::any_of(task->repeat_date.begin(), task->repeat_date.end(), [](bool on) { return on; });
    const QDateTime start = task->start();
    ui->lab_time->setText(any_flag ? start.toString("hh:mm:ss") : format_task_time(start));
}

void record_task_item_widget::show_switch()
{
    ui->btn_state->setStyleSheet(QString(switch_style).arg(task_item->is_open ? switch_on : switch_off));
}

QStringList record_task_item_widget::day_names()
{
    // Monday comes first because the names are looked up with the index of the repeat flags;
    // another order would label the wrong days.
    return {tr("Mon"), tr("Tues"), tr("Wed"), tr("Thur"), tr("Fri"), tr("Sat"), tr("Sun")};
}

void record_task_item_widget::show_repeat_text(record_task_item* task)
{
    ui->lab_repeat->setFixedWidth(repeat_width);
    const QFont font = ui->lab_repeat->font();
    const QFontMetrics metrics(font);
    QStringList lines;
    // The every-day flag takes precedence over the flags of single days.
    if (task->repeat_date[every_day_flag]) {
        lines.append(cwgt_utils::elided_text(tr("Every day"), font, repeat_width));
        ui->lab_repeat->setToolTip(tr("Every day"));
    } else {
        const QStringList names = day_names();
        QStringList set_days;
        for (int i = 0; i < weekday_count; ++i) {
            if (task->repeat_date[i])
                set_days.append(names[i]);
        }
        // The tooltip lists the days in full, even where the label has to shorten them.
        ui->lab_repeat->setToolTip(set_days.join(", "));
        // The days fill a first line as far as they fit whole, and the rest goes on a second, shortened where it
        // is longer than the column.
        QString first;
        int taken = 0;
        for (; taken < set_days.size(); ++taken) {
            // A line that more days follow ends in a comma, so that comma is measured too, except
            // for the last day. If "Mon, Tues," fits but "Mon, Tues, Wed" does not, the lines are
            // "Mon, Tues," and "Wed". The first day is taken even if it is too wide, so the first
            // line is not left empty.
            const QString longer = taken == 0 ? set_days[0] : first + ", " + set_days[taken];
            const bool last = taken + 1 == set_days.size();
            if (taken > 0 && metrics.horizontalAdvance(last ? longer : longer + ",") > repeat_width)
                break;
            first = longer;
        }
        if (taken < set_days.size())
            first += ",";
        // Without any days the loop does not run, and the label gets a single empty line.
        lines.append(first);
        if (taken < set_days.size())
            lines.append(cwgt_utils::elided_text(set_days.mid(taken).join(", "), font, repeat_width));
    }
    const bool two_lines = lines.size() > 1;
    // The row grows from 38 to 60 pixels with a second line and shrinks back when the days fit on
    // one again.
    ui->lab_repeat->setFixedHeight(two_lines ? two_line_label_height : ui->lab_name->height());
    setFixedHeight(two_lines ? two_line_row_height : row_height);
    ui->lab_repeat->setText(lines.join('\n'));
}

void record_task_item_widget::toggle_switch()
{
    // The flag is flipped before saving because update_task() writes the task as it stands; a
    // failed save flips it back, and the switch picture has not changed by then.
    task_item->is_open = !task_item->is_open;
    if (!record_task_config::instance()->update_task(task_item)) {
        task_item->is_open = !task_item->is_open;
        // The translations are looked up in the context of another class, as this text and the
        // button's belong to "record_task_setting".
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
    // The delete button stays enabled, so an expired task can still be removed.
    ui->btn_state->hide();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->btn_edit), static_cast<QWidget*>(ui->lab_name), static_cast<QWidget*>(ui->lab_time),
          static_cast<QWidget*>(ui->lab_duration), static_cast<QWidget*>(ui->lab_repeat)})
        widget->setEnabled(false);
}
