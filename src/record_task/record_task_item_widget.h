#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

class record_task_item;

namespace Ui {
class record_task_item_widgetClass;
}

/// One line of the task list: name, start, length, repeat days, the on/off switch, Edit and Delete. A one-time task
/// that has run or passed is greyed, without switch, and cannot be edited.
class record_task_item_widget : public base_wgt
{
    Q_OBJECT

public:
    explicit record_task_item_widget(QWidget* parent);
    ~record_task_item_widget() override;

    /// The x positions of name, start, length, repeat, switch, Edit and Delete, and the repeat text's width. A list
    /// of fewer than seven keeps the designed positions. The texts shown are fitted to the new room.
    void set_column_positions(const QList<int>& positions, int width);
    void set_task(record_task_item* task);
    /// The widths that the name, start, length and repeat texts take whole in the row's font; the repeat days may
    /// take two lines, so theirs is that of the widest day.
    QList<int> text_widths() const;
    void show_repeat_text(record_task_item* task);
    void toggle_switch();
    void show_expired_look();

signals:
    void sig_edit_task_item(record_task_item* item);
    void sig_delete_task_item(record_task_item* item);

private:
    void init_ui();
    void show_switch();
    void show_name();
    static QStringList day_names();

    std::unique_ptr<Ui::record_task_item_widgetClass> ui;
    record_task_item* task_item = nullptr;
    int repeat_width = 50;
};

/// The length of a task as the list shows it: "hh:mm:ss", or "0" from a day on.
QString task_length_text(qint64 seconds);
