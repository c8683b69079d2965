#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <QStyledItemDelegate>

#include <memory>

class QListWidget;
class QListWidgetItem;
class record_task_item;
class record_task_item_widget;

namespace Ui {
class record_task_listClass;
}

/// The "Task Scheduler" list. It deletes tasks itself, and otherwise ends accepted with a task to edit or a request
/// for a new one (is_edit() false).
class record_task_list : public BaseDialog
{
    Q_OBJECT

public:
    explicit record_task_list(QWidget* parent);
    ~record_task_list() override;

    void update_list();
    bool is_edit() const { return m_is_edit; }
    record_task_item* edit_task() const { return m_is_edit ? m_edit_task : nullptr; }

private:
    void init_ui();
    void fit_new_task_button();
    void lay_out_columns(const QList<QPair<QListWidgetItem*, record_task_item_widget*>>& rows);
    void on_new_task();
    void on_delete(QListWidgetItem* item, record_task_item_widget* row, record_task_item* task);

    std::unique_ptr<Ui::record_task_listClass> ui;
    bool m_is_edit = false;
    record_task_item* m_edit_task = nullptr;
    QList<int> column_positions;
    int repeat_width = 0;
};

/// Paints nothing of an item, so that only its row widget is seen.
class listwidget_notsyle_delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit listwidget_notsyle_delegate(QListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListWidget* const m_list;
};
