// What the task dialogs do when the database refuses a change, or the task could not be recorded: they say so and
// leave everything as it was.

#include "main_frame/record_gmain.h"
#include "record_desktop_frame/capture_range_bar.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "record_task/record_task_item_widget.h"
#include "record_task/record_task_setting.h"
#include "tests/support/wait.h"
#include "utils/record_db.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class refused_writes : public testing::Test
{
protected:
    refused_writes()
    {
        record_gmain::instance();
        record_db::instance()->close();
        // Answers every message, and counts them.
        closer.callOnTimeout([this] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                for (const QLabel* label : modal->findChildren<QLabel*>())
                    messages.append(label->text());
                modal->reject();
            }
        });
        closer.start(20);
    }

    ~refused_writes() override { store->tasks.clear(); }

    record_task_config* store = record_task_config::instance();
    QTimer closer;
    QStringList messages; ///< The texts of the messages shown.
};

TEST_F(refused_writes, a_new_task_stays_out_of_the_store_and_the_dialog_stays_open)
{
    record_task_item* task = store->create_task();
    const task_data before = *task;
    record_task_setting dialog(nullptr);
    dialog.set_task(task);
    dialog.show();
    QSignalSpy finished(&dialog, &record_task_setting::clicked);
    dialog.findChild<QLineEdit*>("edit_task")->setText("Morning");

    dialog.on_click_ok();
    EXPECT_TRUE(messages.join('|').contains("could not be saved")) << messages.join('|').toStdString();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_FALSE(store->contains(task));
    EXPECT_EQ(task->task_name, before.task_name);
    EXPECT_FALSE(task->is_open);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("edit_task")->text(), "Morning") << "the entries are kept";
}

// A custom area is kept relative to the primary screen, and may lie on another monitor, but not beside every monitor.
TEST_F(refused_writes, an_area_on_no_monitor_is_refused_before_it_is_stored)
{
    record_task_item* task = store->create_task();
    task->task_name = "Beside";
    task->task_area_options = task_area_custom;
    task->task_area_rect = {5000, 100, 800, 600};
    record_task_setting dialog(nullptr);
    dialog.set_task(task);
    dialog.show();

    dialog.on_click_ok();
    EXPECT_TRUE(messages.join('|').contains("800 x 600 at 5000, 100) lies on no connected screen"))
        << messages.join('|').toStdString();
    EXPECT_FALSE(store->contains(task));
}

TEST_F(refused_writes, the_switch_of_a_row_flips_back)
{
    record_task_item* task = store->create_task();
    task->is_open = true;
    store->add_task(task);
    record_task_item_widget row(nullptr);
    row.set_task(task);
    row.show();
    row.findChild<QPushButton*>("btn_state")->click();
    EXPECT_TRUE(messages.join('|').contains("could not be saved")) << messages.join('|').toStdString();
    EXPECT_TRUE(task->is_open);
}

TEST(task_row, a_name_takes_the_room_of_its_column)
{
    record_task_item task;
    record_task_item_widget row(nullptr);
    row.set_column_positions({0, 69, 224, 312, 396, 463, 495}, 58); // as the list places them in French
    const auto* name = row.findChild<QLabel*>("lab_name");
    const int next_column = row.findChild<QLabel*>("lab_time")->x();
    const std::pair<QString, bool> cases[] = {{"Tâche 1", true}, {"Enregistrement du matin", false}};
    for (const auto& [whole, fits] : cases) {
        task.task_name = whole;
        row.set_task(&task); // as the list does, before the row is first shown
        row.show();
        EXPECT_EQ(name->text() == whole, fits) << name->text().toStdString();
        EXPECT_LT(name->x() + name->fontMetrics().horizontalAdvance(name->text()), next_column)
            << name->text().toStdString();
        EXPECT_EQ(name->toolTip(), whole);
    }
}

TEST(combo_lists, open_with_the_rows_of_the_program_style)
{
    record_gmain::instance(); // the program's style sheet
    record_task_setting editor(nullptr);
    capture_range_bar size_bar;
    editor.show();
    size_bar.show();
    for (QComboBox* box : {editor.findChild<QComboBox*>("com_microphone"), editor.findChild<QComboBox*>("com_area"),
                           size_bar.findChild<QComboBox*>("com_fixed")}) {
        box->showPopup();
        ASSERT_TRUE(support::wait_until([box] { return box->view()->isVisible(); })) << box->objectName().toStdString();
        EXPECT_EQ(box->view()->visualRect(box->model()->index(0, 0)).height(), 25) << box->objectName().toStdString();
        box->hidePopup();
    }
}

} // namespace
