#include "record_task_list.h"
#include "ui_record_task_list.h"

#include "record_task_config.h"
#include "record_task_item.h"
#include "record_task_item_widget.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/global_settings.h"
#include "utils/qss_settings.h"
#include "vesk_core/GAnalytics.h"

#include <QLayout>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int caption_height = 387;
constexpr int border_radius = 16;
constexpr int question_height = 200;
constexpr int polish_delay_ms = 100;
constexpr QSize empty_row_size(520, 24);
constexpr int new_task_centre = 280;

struct columns {
    int language;
    QList<int> positions;
    int repeat_width;
};

const columns column_table[] = {
    {language_english, {0, 69, 224, 314, 396, 463, 495}, 50}, {language_dutch, {0, 69, 222, 310, 396, 463, 495}, 62},
    {language_french, {0, 69, 224, 312, 396, 463, 495}, 58},  {language_german, {0, 69, 224, 294, 396, 463, 495}, 88},
    {language_italian, {0, 69, 224, 310, 396, 463, 495}, 58}, {language_polish, {0, 69, 213, 310, 396, 463, 495}, 70},
    {language_spanish, {0, 69, 223, 310, 396, 463, 495}, 48},
};

/// A language without a row of its own takes the English one.
const columns& columns_for(int language)
{
    for (const columns& row : column_table) {
        if (row.language == language)
            return row;
    }
    return column_table[0];
}

} // namespace

listwidget_notsyle_delegate::listwidget_notsyle_delegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

void listwidget_notsyle_delegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}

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
    qss_settings::set_scroll_bar_qss(ui->listWidget->verticalScrollBar(), "white", "#D9D9D9", "#D9D9D9", "#D9D9D9", 6,
                                     3, 6);

    const int language = global_settings::instance()->language;
    if (language == language_german)
        ui->label_6->move(320, 12);
    if (language == language_polish)
        QTimer::singleShot(polish_delay_ms, this, [this] { ui->label_5->move(240, 12); });
    fit_new_task_button();
    const columns& row = columns_for(language);
    column_positions = row.positions;
    repeat_width = row.repeat_width;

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
    ui->listWidget->clear();
    store->sort_tasks();
    for (record_task_item* task : qAsConst(store->tasks)) {
        auto* item = new QListWidgetItem(ui->listWidget);
        auto* row = new record_task_item_widget(ui->listWidget);
        row->set_column_positions(column_positions, repeat_width);
        item->setSizeHint(row->size());
        ui->listWidget->setItemWidget(item, row);
        row->set_task(task);
        connect(row, &record_task_item_widget::sig_delete_task_item, this,
                [this, item, row](record_task_item* chosen) { on_delete(item, row, chosen); });
        connect(row, &record_task_item_widget::sig_edit_task_item, this, [this](record_task_item* chosen) {
            m_is_edit = true;
            m_edit_task = chosen;
            accept();
        });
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
    if (!record_task_config::instance()->delete_task(task)) {
        custom_question_dialog failure(
            QCoreApplication::translate("record_task_setting", "The task could not be saved. Please try again."),
            parentWidget());
        failure.set_single_button_text(tr("OK"));
        failure.exec();
        return;
    }
    ui->listWidget->removeItemWidget(item);
    delete item;
    row->deleteLater();
    if (ui->listWidget->count() == 0)
        ui->stack_widget->setCurrentWidget(ui->empty_page);
}

void record_task_list::fit_new_task_button()
{
    // Grows around a longer caption, and stays centred under the list.
    QWidget* button = ui->btn_new_task;
    button->ensurePolished();
    const int width = std::max(button->width(), button->layout()->sizeHint().width());
    button->setGeometry(new_task_centre - width / 2, button->y(), width, button->height());
}
