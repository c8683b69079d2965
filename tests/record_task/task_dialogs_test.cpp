// What the task dialogs do when the database refuses a change, or the task could not be recorded: they say so and
// leave everything as it was.

#include "main_frame/record_gmain.h"
#include "platform/desktop/windows.h"
#include "record_desktop_frame/capture_range_bar.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "record_task/record_task_item_widget.h"
#include "record_task/record_task_list.h"
#include "record_task/record_task_setting.h"
#include "tests/support/wait.h"
#include "utils/record_db.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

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

// An area kept with its monitor goes by that monitor wherever it stands, and is refused once the monitor is gone.
TEST_F(refused_writes, an_area_is_refused_when_its_monitor_is_gone)
{
    const std::optional<platform::monitor_info> primary = platform::monitor_under({1, 1});
    ASSERT_TRUE(primary);
    record_task_item* task = store->create_task();
    task->task_name = "Kept";
    task->task_area_options = task_area_custom;
    // As stored from the primary screen's corner, from when the monitor stood elsewhere.
    task->task_area_rect = {5000, 100, 800, 600};
    task->area_monitor = task_monitor{primary->identity.output, primary->device, {100, 100, 800, 600}};
    {
        record_task_setting dialog(nullptr);
        dialog.set_task(task);
        dialog.show();
        dialog.on_click_ok();
    }
    EXPECT_FALSE(messages.join('|').contains("no connected screen")) << messages.join('|').toStdString();
    EXPECT_TRUE(messages.join('|').contains("could not be saved")) << "the store refuses it then";

    messages.clear();
    task->area_monitor = task_monitor{primary->identity.output + 1000, {5000, 0, 1366, 768}, {100, 100, 800, 600}};
    record_task_setting dialog(nullptr);
    dialog.set_task(task);
    dialog.show();
    dialog.on_click_ok();
    EXPECT_TRUE(messages.join('|').contains("800 x 600 at 5100, 100) lies on no connected screen"))
        << messages.join('|').toStdString();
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

// Where the screen has room for the editor's form, its fields do not scroll, not even by a pixel.
TEST(task_editor, shows_its_whole_form_without_scrolling_where_the_screen_has_room)
{
    record_gmain::instance();
    record_task_setting editor(nullptr);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    support::run_events_for(100);
    const auto* body = editor.findChild<QScrollArea*>("body_scroll");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(body->verticalScrollBar()->isVisible());
}

// The list's columns are as wide as their headings and texts in each language and font: nothing is shortened, and
// each text ends well before the next column begins, under its heading.
TEST(task_list, shows_each_column_whole_with_a_gap_in_each_language)
{
    record_gmain::instance();
    record_task_config* store = record_task_config::instance();
    for (const char* language : {"English", "German", "Polish", "Dutch", "French", "Italian", "Spanish"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString(":/ts/lang_%1.qm").arg(language)));
        QApplication::installTranslator(&catalogue);
        std::vector<std::unique_ptr<record_task_item>> tasks;
        for (int i = 0; i < 3; ++i) {
            tasks.push_back(std::make_unique<record_task_item>()); // named "Task 1", "Task 2" in the language
            store->tasks.append(tasks.back().get());
        }
        tasks[1]->repeat_date[every_day_flag] = true;
        tasks[2]->repeat_date[1] = tasks[2]->repeat_date[2] = tasks[2]->repeat_date[3] = true;
        {
            record_task_list list(nullptr);
            list.update_list();
            list.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
            support::run_events_for(50);
            const auto rows = list.findChildren<record_task_item_widget*>();
            ASSERT_EQ(rows.size(), 3);
            for (const record_task_item_widget* row : rows) {
                const QList<QLabel*> cells{row->findChild<QLabel*>("lab_name"), row->findChild<QLabel*>("lab_time"),
                                           row->findChild<QLabel*>("lab_duration"),
                                           row->findChild<QLabel*>("lab_repeat")};
                const QList<int> next{cells[1]->x(), cells[2]->x(), cells[3]->x(),
                                      row->findChild<QWidget*>("btn_state")->x()};
                EXPECT_EQ(cells[0]->text(), cells[0]->toolTip());
                EXPECT_FALSE(cells[3]->text().contains(QChar(0x2026))) << cells[3]->text().toStdString();
                for (int i = 0; i < cells.size(); ++i) {
                    for (const QString& line : cells[i]->text().split('\n'))
                        EXPECT_LE(cells[i]->x() + cells[i]->fontMetrics().horizontalAdvance(line) + 6, next[i])
                            << line.toStdString();
                }
            }
            const QList<QLabel*> headings{list.findChild<QLabel*>("label_3"), list.findChild<QLabel*>("label_4"),
                                          list.findChild<QLabel*>("label_5"), list.findChild<QLabel*>("label_6"),
                                          list.findChild<QLabel*>("label_7")};
            for (int i = 0; i + 1 < headings.size(); ++i)
                EXPECT_LT(headings[i]->x() + headings[i]->fontMetrics().horizontalAdvance(headings[i]->text()),
                          headings[i + 1]->x())
                    << headings[i]->text().toStdString();
        }
        store->tasks.clear();
        QApplication::removeTranslator(&catalogue);
    }
}

// The editor's fields, where they scroll, and the task list scroll with bars of one look: the program's grey handle,
// as thin as everywhere else.
TEST(scroll_bars, look_alike_in_the_task_editor_and_the_task_list)
{
    record_gmain::instance(); // the program's style sheet
    record_task_config* store = record_task_config::instance();
    std::vector<std::unique_ptr<record_task_item>> tasks;
    for (int i = 0; i < 8; ++i) {
        tasks.push_back(std::make_unique<record_task_item>());
        store->tasks.append(tasks.back().get());
    }
    record_task_list list(nullptr);
    list.update_list();
    record_task_setting editor(nullptr);
    editor.findChild<QScrollArea*>("body_scroll")->setMaximumHeight(200); // as on a screen too small for the form
    for (QWidget* window : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&editor)}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    support::run_events_for(100);
    QScrollBar* bars[] = {list.findChild<QListWidget*>("listWidget")->verticalScrollBar(),
                          editor.findChild<QScrollArea*>("body_scroll")->verticalScrollBar()};
    for (QScrollBar* bar : bars) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->width(), 6);
        const QImage picture = bar->grab().toImage();
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 20), QColor("#D9D9D9")) // the handle
            << bar->parentWidget()->parentWidget()->objectName().toStdString();
    }
    store->tasks.clear();
}

} // namespace
