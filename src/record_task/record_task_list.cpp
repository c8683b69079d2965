/*
 * Fills the scheduler dialog with one row widget per stored task and lines the rows up with the
 * headings. The constructor leaves the list unfilled; update_list() builds the rows, and
 * lay_out_columns() then measures all of them before it places any. Edit and New both end the
 * dialog as accepted, told apart by m_is_edit, while a deletion is handled inside the dialog and
 * takes out just the one row. The delegate draws nothing and takes each item's height from its row
 * widget.
 */
#include "record_task_list.h"
#include "ui_record_task_list.h"

#include "record_task_config.h"
#include "record_task_item.h"
#include "record_task_item_widget.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "vesk_core/GAnalytics.h"

#include <QLayout>

#include <algorithm>

namespace {

constexpr int caption_height = 387;
constexpr int border_radius = 16;
constexpr int question_height = 200;
constexpr QSize empty_row_size(520, 24);
constexpr int new_task_centre = 280;

// Edit and Delete keep their places at the row's end, the switch stands under its heading before them, and the text
// columns share the room before the switch.
constexpr int edit_column = 463;
constexpr int delete_column = 495;
constexpr int switch_width = 28;
// Name, start, length and repeat: the first four entries of widths and of positions.
constexpr int text_columns = 4;
constexpr int column_gap = 10;   // at the least, between a column's widest text and the next column
constexpr int least_repeat = 50; // the repeat column's width where its texts are shorter

} // namespace

// The list is also the parent, because setItemDelegate() takes no ownership; the delegate is
// deleted with the list.
listwidget_notsyle_delegate::listwidget_notsyle_delegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

void listwidget_notsyle_delegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}

// Answers from the row widget and not from the item's own size hint. An item that has no widget
// yet, as between its creation and setItemWidget(), gets the fallback size.
QSize listwidget_notsyle_delegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QListWidgetItem* item = m_list->item(index.row());
    const QWidget* row = item ? m_list->itemWidget(const_cast<QListWidgetItem*>(item)) : nullptr;
    return row ? row->size() : empty_row_size;
}

record_task_list::record_task_list(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(std::make_unique<Ui::record_task_listClass>())
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(caption_height);
    init_ui();
    useFrameSize();
    setBorderRadius(border_radius);
    centerWindow(false);

    ui->listWidget->setItemDelegate(new listwidget_notsyle_delegate(ui->listWidget));
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    fit_new_task_button();

    connect(ui->btn_add_task, &QPushButton::clicked, this, &record_task_list::on_new_task);
    connect(ui->btn_new_task, &QPushButton::clicked, this, &record_task_list::on_new_task);
    connect(ui->btn_close, &QPushButton::clicked, this, &QDialog::reject);
}

record_task_list::~record_task_list() = default;

void record_task_list::init_ui()
{
    ui->setupUi(m_mainFrame);
}

void record_task_list::update_list()
{
    record_task_config* store = record_task_config::instance();
    ui->stack_widget->setCurrentWidget(store->tasks.isEmpty() ? ui->empty_page : ui->list_page);
    if (store->tasks.isEmpty())
        return;
    // Deletes the old items along with their widgets, so the pointers that the old rows' lambdas
    // captured are never used again.
    ui->listWidget->clear();
    store->sort_tasks();
    QList<QPair<QListWidgetItem*, record_task_item_widget*>> rows;
    for (record_task_item* task : qAsConst(store->tasks)) {
        auto* item = new QListWidgetItem(ui->listWidget);
        auto* row = new record_task_item_widget(ui->listWidget);
        ui->listWidget->setItemWidget(item, row);
        row->set_task(task);
        rows.append({item, row});
        connect(row, &record_task_item_widget::sig_delete_task_item, this,
                [this, item, row](record_task_item* chosen) { on_delete(item, row, chosen); });
        // The choice is stored before accept(), since the caller reads edit_task() once the dialog
        // has ended.
        connect(row, &record_task_item_widget::sig_edit_task_item, this, [this](record_task_item* chosen) {
            m_is_edit = true;
            m_edit_task = chosen;
            accept();
        });
    }
    lay_out_columns(rows);
}

void record_task_list::lay_out_columns(const QList<QPair<QListWidgetItem*, record_task_item_widget*>>& rows)
{
    // Each text column is as wide as its heading or its widest text, in the language and font shown; what room is
    // left before the switch is shared out between them, and a long name is shortened where there is none.
    const QList<QLabel*> headings{ui->label_3, ui->label_4, ui->label_5, ui->label_6, ui->label_7, ui->label_8};
    QList<int> widths;
    for (QLabel* heading : headings) {
        // Applies the style sheet first; otherwise the width could be measured in a font that is
        // not the one shown.
        heading->ensurePolished();
        widths.append(heading->fontMetrics().horizontalAdvance(heading->text()));
    }
    // With a switch heading 40 wide this is 463 - 10 - 40 = 413, which leaves the text columns 413
    // - 4 * 10 = 373.
    const int switch_column = edit_column - column_gap - std::max(widths[4], switch_width);
    widths[3] = std::max(widths[3], least_repeat);
    // Kept before the rows widen the column, as the least width to which the name may shrink
    // below.
    const int name_heading = widths[0];
    for (const auto& entry : rows) {
        const QList<int> texts = entry.second->text_widths();
        for (int i = 0; i < text_columns; ++i)
            widths[i] = std::max(widths[i], texts.value(i));
    }
    const int room = switch_column - text_columns * column_gap;
    int used = 0;
    for (int i = 0; i < text_columns; ++i)
        used += widths[i];
    // Only the name gives way. With room for 373, texts of 400 take 27 off the name, but never
    // below its heading; texts of 300 give each column 73 / 4 = 18 more, and the odd pixel stays
    // unused.
    if (used > room)
        widths[0] = std::max(name_heading, widths[0] - (used - room));
    else
        for (int i = 0; i < text_columns; ++i)
            widths[i] += (room - used) / text_columns;

    QList<int> positions{0};
    for (int i = 0; i + 1 < text_columns; ++i)
        positions.append(positions.last() + widths[i] + column_gap);
    repeat_width = widths[3];
    positions << switch_column << edit_column << delete_column;
    column_positions = positions;

    const int list_left = ui->listWidget->x();
    const QList<int> heading_widths = widths.mid(0, text_columns) + QList<int>{edit_column - switch_column, widths[5]};
    // Row positions count from the row's left edge, so the headings add the list's own x to stand
    // above them.
    for (int i = 0; i < headings.size(); ++i)
        headings[i]->setGeometry(list_left + positions[i], headings[i]->y(), heading_widths[i], headings[i]->height());
    for (const auto& [item, row] : rows) {
        // Comes before the size is read, so that the hint includes any change that fitting the
        // texts makes to the row.
        row->set_column_positions(column_positions, repeat_width);
        item->setSizeHint(row->size());
    }
}

void record_task_list::on_new_task()
{
    accept();
    GAnalytics::instance()->sendEvent("scheduled_task_creat_new");
}

void record_task_list::on_delete(QListWidgetItem* item, record_task_item_widget* row, record_task_item* task)
{
    // Window managers pull a window back from far off the screen, so the dialog stays where it is.
    custom_question_dialog question(tr("Are you sure you want to delete the task?"), parentWidget());
    question.set_ok_text(tr("OK"));
    question.set_cancel_text(tr("Cancel"));
    question.setFixedHeight(question_height);
    if (question.exec() != QDialog::Accepted)
        return;
    // The row goes only after the store has dropped the task; on failure both stay.
    if (!record_task_config::instance()->delete_task(task)) {
        custom_question_dialog failure(
            QCoreApplication::translate("record_task_setting", "The task could not be saved. Please try again."),
            parentWidget());
        failure.set_single_button_text(tr("OK"));
        failure.exec();
        return;
    }
    // The widget is detached while its item still exists. It sent the signal that led here, so it
    // must outlive this call and is deleted later.
    ui->listWidget->removeItemWidget(item);
    delete item;
    row->deleteLater();
    // Rows are not rebuilt after a deletion, so the change to the empty page has to be made here.
    if (ui->listWidget->count() == 0)
        ui->stack_widget->setCurrentWidget(ui->empty_page);
}

void record_task_list::fit_new_task_button()
{
    // Grows around a longer caption, and stays centred under the list.
    QWidget* button = ui->btn_new_task;
    button->ensurePolished();
    // The designed width is the minimum. A caption that needs 160 puts the left edge at 280 - 80 =
    // 200. The button must have a layout, as its size hint is read unchecked.
    const int width = std::max(button->width(), button->layout()->sizeHint().width());
    button->setGeometry(new_task_centre - width / 2, button->y(), width, button->height());
}
