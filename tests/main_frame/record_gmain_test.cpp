#include "image_drawer/capture_screen.h"
#include "image_drawer/capturescreen_messagebox.h"
#include "main_frame/record_gmain.h"
#include "main_frame/task_conflict.h"
#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_manage.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(task_conflict, only_a_task_within_ten_minutes_is_near)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0, 0, 700));
    const std::pair<task_start, bool> cases[] = {
        {{"2024-05-06 12:09:59"}, true},
        {{"2024-05-06 12:10:00"}, false},
        {{"2024-05-06 11:59:50"}, true},
        {{"2024-05-07 12:05:00"}, false},
        {{"2020-01-01 12:09:59", true, true}, true},
        {{"2020-01-01 12:10:00", true, true}, false},
        {{"2020-01-01 11:59:50", true, true}, false},
        {{"2020-01-01 12:05:00", true, false}, false},
    };
    for (const auto& [task, near] : cases)
        EXPECT_EQ(is_task_near(task, now), near) << task.time.toStdString() << " repeats " << task.repeats;
}

/// Rejects every modal dialog that opens, and notes its class.
struct dialog_canceller {
    dialog_canceller()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen.append(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        timer.start(10);
    }

    QTimer timer;
    QStringList seen;
};

QList<capture_screen*> open_overlays()
{
    QList<capture_screen*> overlays;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* overlay = qobject_cast<capture_screen*>(window); overlay && overlay->isVisible())
            overlays.append(overlay);
    }
    return overlays;
}

QMenu* tray_menu()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "tray_menu")
            return qobject_cast<QMenu*>(window);
    }
    return nullptr;
}

TEST(record_gmain, exit_from_the_tray_asks_while_recording)
{
    record_gmain::instance();
    ASSERT_TRUE(tray_menu());
    global_settings::instance()->is_recording = true;

    dialog_canceller user;
    tray_menu()->actions().last()->trigger();
    EXPECT_TRUE(support::wait_until([&] { return !user.seen.isEmpty(); }));
    global_settings::instance()->is_recording = false;

    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    EXPECT_EQ(loop.exec(), 0) << "the program quit although the user cancelled";
}

/// A red window on the screen, from which screenshots are asked for.
class screenshot_flow : public testing::Test
{
protected:
    void SetUp() override
    {
        global_settings::instance()->reset();
        global_settings::instance()->record_path = folder.path();
        window.setStyleSheet("background: red");
        window.setGeometry(200, 200, 600, 400);
        window.show();
        ASSERT_TRUE(support::wait_until([] { return support::grab_screen().pixelColor(400, 400) == Qt::red; }));
    }

    QFileInfoList pictures() const { return QDir(folder.filePath("picture")).entryInfoList(QDir::Files); }

    record_gmain* controller = record_gmain::instance();
    QTemporaryDir folder;
    QLabel window;
    dialog_canceller user;
};

TEST_F(screenshot_flow, the_window_is_not_in_the_picture_and_comes_back_with_the_note)
{
    controller->take_screenshot(&window);
    controller->take_screenshot(&window);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    ASSERT_EQ(open_overlays().size(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open_overlays().first(), 30000));

    support::drag({300, 300}, {500, 450});
    support::run_events_for(200);
    open_overlays().first()->onOK();
    ASSERT_TRUE(support::wait_until([&] { return !user.seen.isEmpty(); }));

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(user.seen, QStringList{"capturescreen_messagebox"});
    ASSERT_EQ(pictures().size(), 1);
    const QImage picture(pictures().first().filePath());
    EXPECT_NEAR(picture.width(), 200, 2);
    EXPECT_NE(picture.pixelColor(100, 100), Qt::red);
}

TEST_F(screenshot_flow, the_next_screenshot_closes_the_note_of_the_last)
{
    user.timer.stop();
    bool note_gave_way = false;
    QTimer next; // Asks for the next screenshot, as the hot key does, while the note waits for the user.
    next.callOnTimeout([&] {
        auto* note = qobject_cast<capturescreen_messagebox*>(QApplication::activeModalWidget());
        if (!note)
            return;
        next.stop();
        controller->take_screenshot(&window);
        note_gave_way = !note->isVisible();
        note->reject();
    });
    next.start(10);

    controller->take_screenshot(&window);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open_overlays().first(), 30000));
    support::drag({300, 300}, {500, 450});
    support::run_events_for(200);
    open_overlays().first()->onOK();

    EXPECT_TRUE(note_gave_way);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }, 10000)) << "no second screenshot";
    open_overlays().first()->onCancel();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(pictures().size(), 1);
}

TEST_F(screenshot_flow, a_note_that_was_turned_off_stays_off)
{
    capturescreen_messagebox().findChild<QCheckBox*>("check_again")->click();
    global_settings after_restart;
    after_restart.load();
    EXPECT_FALSE(after_restart.capture_tool_messagebox);

    controller->take_screenshot(&window);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    QTest::mouseClick(open_overlays().first(), Qt::LeftButton);
    open_overlays().first()->onOK();
    support::run_events_for(200);
    EXPECT_EQ(pictures().size(), 1);
    EXPECT_TRUE(user.seen.isEmpty());
}

TEST_F(screenshot_flow, a_cancelled_one_stores_nothing_and_a_second_request_hides_nothing)
{
    controller->take_screenshot(&window);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));

    QLabel other;
    other.show();
    controller->take_screenshot(&other);
    EXPECT_TRUE(other.isVisible());

    open_overlays().first()->onCancel();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_TRUE(user.seen.isEmpty());
}

TEST_F(screenshot_flow, one_taken_while_the_library_is_open_shows_in_it_at_once)
{
    ASSERT_TRUE(record_db::instance()->open(folder.filePath("record.db")));
    const auto closed = qScopeGuard([] { record_db::instance()->close(); });
    controller->change_frame(frame_files);
    ASSERT_TRUE(support::wait_until([&] { return controller->get_file_manage(); }));
    record_file_manage* library = controller->get_file_manage();
    auto* count = library->findChild<QLabel*>("lab_all");
    ASSERT_TRUE(support::wait_until([&] { return count->text() == "0"; }));

    controller->take_screenshot(library);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open_overlays().first(), 30000));
    support::drag({300, 300}, {500, 450});
    support::run_events_for(200);
    open_overlays().first()->onOK();
    ASSERT_TRUE(support::wait_until([&] { return pictures().size() == 1; }));

    const auto* rows = library->findChild<QListWidget*>("all_list_wgt");
    EXPECT_TRUE(support::wait_until([&] { return rows->count() == 1 && count->text() == "1"; }));
    auto* row = library->findChild<record_file_item*>();
    ASSERT_TRUE(row);
    EXPECT_EQ(QFileInfo(row->get_record_path()), pictures().first());
    controller->change_frame(frame_home);
}

} // namespace
