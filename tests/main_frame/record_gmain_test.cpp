/*
 * Drives the program's controller, record_gmain, through real windows: leaving while recording,
 * the notice about a replaced record folder, and the way of a screenshot from request to stored
 * picture. The controller and the global settings are shared by the tests, so a test puts back
 * what it changed or the fixture resets it. Most steps finish in the event loop, hence the waiting
 * before a result is read. Modal dialogs are answered from timers, which keep firing while a
 * dialog runs its own loop.
 */
#include "image_drawer/capture_screen.h"
#include "image_drawer/capturescreen_messagebox.h"
#include "main_frame/record_gmain.h"
#include "main_frame/task_conflict.h"
#include "platform/base/folders.h"
#include "platform/desktop/own_windows.h"
#include "record_file_manage/record_file_item.h"
#include "record_file_manage/record_file_manage.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "ui_common_component/custom_wgt/custom_question_dialog.h"
#include "utils/file_utils.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(task_conflict, only_a_task_within_ten_minutes_is_near)
{
    // The 700 ms matter: 12:10:00 is only 599.3 seconds away but must not count as near, so the
    // fraction of the current second is left out.
    const QDateTime now(QDate(2024, 5, 6), QTime(12, 0, 0, 700));
    // A single task is judged by date and time, and one that began ten seconds ago is still near.
    // A repeating task is judged by its time of day, whatever its date, and no longer counts once
    // that time has passed. With the third value false, even a repeating task five minutes ahead
    // is not near.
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
        // The timer has to do this because code that called exec() on a dialog gets control back
        // only when the dialog ends. The lambda holds this, so the object must stay where it was
        // built.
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
        // Overlays that are already closed can still be among the top level widgets, so only
        // visible ones count.
        if (auto* overlay = qobject_cast<capture_screen*>(window); overlay && overlay->isVisible())
            overlays.append(overlay);
    }
    return overlays;
}

// Null when no top level widget has that name; the controller has to exist before the menu is
// looked for.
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
    // Makes the exit action ask first. It is set back before the event loop below, as later tests
    // read the same settings.
    global_settings::instance()->is_recording = true;

    dialog_canceller user;
    tray_menu()->actions().last()->trigger();
    EXPECT_TRUE(support::wait_until([&] { return !user.seen.isEmpty(); }));
    global_settings::instance()->is_recording = false;

    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    // The zero timer ends the loop with 0. Had the application been told to exit, exec() would
    // return -1 without running.
    EXPECT_EQ(loop.exec(), 0) << "the program quit although the user cancelled";
}

/// The texts of the visible notices.
QStringList notices()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<custom_question_dialog*>(window) || !window->isVisible())
            continue;
        // Takes the labels at any depth, so the result mixes titles and messages; callers search
        // the joined text.
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts.append(label->text());
    }
    return texts;
}

TEST(record_gmain, a_record_folder_that_gave_way_is_named_once_the_recording_is_over)
{
    record_gmain::instance();
    global_settings& settings = *global_settings::instance();
    QTemporaryDir folder;
    // A plain file stands where the folder should be, so no directory can be made in it. That is
    // where the expected "Not a directory" comes from.
    const QString chosen = folder.filePath("a file");
    ASSERT_TRUE(file_utils::create_file(chosen));
    settings.record_path = chosen;
    settings.is_recording = true;
    EXPECT_EQ(file_utils::check_record_dirs(), 1);
    // Long enough for a notice to turn up if the recording did not hold it back.
    support::run_events_for(1500);
    EXPECT_TRUE(notices().isEmpty());

    // The end of the recording hides the main window and opens the library.
    record_gmain* controller = record_gmain::instance();
    controller->change_frame(frame_home);
    controller->change_frame(frame_files_after_recording);
    // The library is made on demand, and get_file_manage returns null until then.
    ASSERT_TRUE(support::wait_until([&] { return controller->get_file_manage(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->get_file_manage(), 30000));

    settings.is_recording = false;
    ASSERT_TRUE(support::wait_until([] { return !notices().isEmpty(); }));
    const QString text = notices().join('\n');
    EXPECT_TRUE(text.contains(chosen)) << text.toStdString();
    EXPECT_TRUE(text.contains(platform::config_folder())) << text.toStdString();
    EXPECT_TRUE(text.contains("Not a directory")) << text.toStdString();
    // Seen over the library, not behind it, also once the user has clicked into the library: its OK button is on
    // the screen.
    const QWidget* library = controller->get_file_manage();
    // A click through the screen rather than an event sent to the widget, so that the window
    // manager may raise the library as it would for a user.
    support::click_at(library->geometry().topLeft() + QPoint(100, 100));
    support::run_events_for(500);
    QPushButton* ok = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<custom_question_dialog*>(window) || !window->isVisible())
            continue;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "OK")
                ok = button;
        }
    }
    ASSERT_TRUE(ok);
    const QPoint button = ok->mapToGlobal(ok->rect().center());
    // grab() paints the button by itself, whatever lies over it. The same colour at that spot of
    // the screen therefore shows that nothing covers the button there.
    const QColor painted = ok->grab().toImage().pixelColor(ok->rect().center());
    EXPECT_TRUE(support::wait_until([&] { return support::grab_screen().pixelColor(button) == painted; }))
        << "the notice is hidden by the library";
    // The controller outlives the test, so the library and the notices must not stay open for the
    // next one.
    controller->change_frame(frame_home);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<custom_question_dialog*>(window))
            window->close();
    }
    // The second check finds nothing to replace, so the user is told of the change only once.
    EXPECT_EQ(file_utils::check_record_dirs(), 0);
    support::run_events_for(100);
    EXPECT_TRUE(notices().isEmpty());
}

/// A red window on the screen, from which screenshots are asked for.
class screenshot_flow : public testing::Test
{
protected:
    void SetUp() override
    {
        // Being static, this runs once in the process, at the first SetUp; the comma expression
        // only supplies a value to initialise with.
        static const bool marked = (platform::mark_own_windows(), true); // as the program does
        Q_UNUSED(marked)
        global_settings::instance()->reset();
        // Set after the reset, which would otherwise undo it. Each test stores into its own
        // folder, so the counts of pictures start at zero.
        global_settings::instance()->record_path = folder.path();
        window.setStyleSheet("background: red");
        window.setGeometry(200, 200, 600, 400);
        window.show();
        // The point 400,400 lies inside the window, which covers 200,200 to 799,599. Without this
        // wait a screenshot could be taken before the window is painted.
        ASSERT_TRUE(support::wait_until([] { return support::grab_screen().pixelColor(400, 400) == Qt::red; }));
    }

    // Read from the disk at each call; empty as long as the folder does not exist.
    QFileInfoList pictures() const { return QDir(folder.filePath("picture")).entryInfoList(QDir::Files); }

    /// Asks for a screenshot of the window, as the hot key does, and takes a part of it.
    void take_a_part()
    {
        // A failed assertion leaves only this helper, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        controller->take_screenshot(&window);
        ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
        // The drag goes to whatever is on the screen, so the overlay must be there before it
        // starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(open_overlays().first(), 30000));
        support::drag({300, 300}, {500, 450});
        support::run_events_for(200);
        open_overlays().first()->onOK();
    }

    // Not owned by the fixture. The members below are destroyed in reverse order, so the window is
    // gone before the folder is removed.
    record_gmain* controller = record_gmain::instance();
    QTemporaryDir folder;
    QLabel window;
    dialog_canceller user;
};

TEST_F(screenshot_flow, the_window_is_not_in_the_picture_and_comes_back_with_the_note)
{
    controller->take_screenshot(&window);
    // A second request right after the first must not open a second overlay.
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
    // The drag began at 300,300, so this pixel is the screen's 400,400, the one SetUp saw red. Any
    // other colour means that the window was hidden in time.
    EXPECT_NE(picture.pixelColor(100, 100), Qt::red);
}

TEST_F(screenshot_flow, the_next_screenshot_closes_the_note_of_the_last)
{
    // The canceller would reject the note before the second request could meet it.
    user.timer.stop();
    bool note_gave_way = false;
    QTimer next; // Asks for the next screenshot, as the hot key does, while the note waits for the user.
    next.callOnTimeout([&] {
        auto* note = qobject_cast<capturescreen_messagebox*>(QApplication::activeModalWidget());
        if (!note)
            return;
        // Stopped first, so that the request is made once even if events are handled during the
        // call.
        next.stop();
        controller->take_screenshot(&window);
        // Looked at before the reject below, which would hide the note in any case.
        note_gave_way = !note->isVisible();
        note->reject();
    });
    next.start(10);

    ASSERT_NO_FATAL_FAILURE(take_a_part());

    EXPECT_TRUE(note_gave_way);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }, 10000)) << "no second screenshot";
    // Cancelled, so the one picture counted below is that of the first screenshot.
    open_overlays().first()->onCancel();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(pictures().size(), 1);
}

// The note is a small card of its own size over the middle of the window that the screenshot was taken from, whatever
// the scale and however the window manager handles what a window asks for.
TEST_F(screenshot_flow, the_note_is_its_own_size_in_the_middle_of_its_window)
{
    user.timer.stop();
    // Never shown, so no window manager has touched its size; it serves as the measure for the
    // real note.
    capturescreen_messagebox fresh;
    fresh.adjustSize();
    const QSize own = fresh.size();
    QRect placed;
    QRect window_place;
    QTimer look;
    look.callOnTimeout([&] {
        auto* note = qobject_cast<capturescreen_messagebox*>(QApplication::activeModalWidget());
        // Without a note on the screen yet, the next tick tries again.
        if (!note || !QTest::qWaitForWindowExposed(note))
            return;
        look.stop();
        support::run_events_for(500); // for what the window manager does with it
        // Both places are read while the note is still open, and the window's is asked for anew
        // because the window manager may have moved it.
        placed = note->geometry();
        window_place = window.geometry();
        note->reject();
    });
    look.start(10);

    ASSERT_NO_FATAL_FAILURE(take_a_part());
    // A default QRect is null, so placed also tells whether the timer ever found the note.
    ASSERT_TRUE(support::wait_until([&] { return !placed.isNull(); }, 10000)) << "no note";
    EXPECT_EQ(placed.size(), own);
    // Two pixels are allowed, since centres of odd and even sizes are rounded.
    EXPECT_LE((placed.center() - window_place.center()).manhattanLength(), 2);
}

TEST_F(screenshot_flow, a_note_that_was_turned_off_stays_off)
{
    capturescreen_messagebox().findChild<QCheckBox*>("check_again")->click();
    // A second settings object that loads what was stored, which shows that the choice was saved
    // and not just kept in memory.
    global_settings after_restart;
    after_restart.load();
    EXPECT_FALSE(after_restart.capture_tool_messagebox);

    controller->take_screenshot(&window);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    QTest::mouseClick(open_overlays().first(), Qt::LeftButton);
    open_overlays().first()->onOK();
    // Gives the canceller, which looks every 10 ms, time to note a dialog that should not come.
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
    // The first overlay is still open, so this request must be dropped before it hides its window.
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
    // Runs when the test body ends, also after a failed assertion, and so closes the database
    // before the fixture removes the folder that holds it.
    const auto closed = qScopeGuard([] { record_db::instance()->close(); });
    controller->change_frame(frame_files);
    ASSERT_TRUE(support::wait_until([&] { return controller->get_file_manage(); }));
    record_file_manage* library = controller->get_file_manage();
    auto* count = library->findChild<QLabel*>("lab_all");
    // Waits until the library has read the empty database, so that the row found later can only
    // come from the screenshot.
    ASSERT_TRUE(support::wait_until([&] { return count->text() == "0"; }));

    controller->take_screenshot(library);
    ASSERT_TRUE(support::wait_until([] { return !open_overlays().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open_overlays().first(), 30000));
    support::drag({300, 300}, {500, 450});
    support::run_events_for(200);
    open_overlays().first()->onOK();
    ASSERT_TRUE(support::wait_until([&] { return pictures().size() == 1; }));

    const auto* rows = library->findChild<QListWidget*>("all_list_wgt");
    // The list and the counter must both follow without the library being opened again.
    EXPECT_TRUE(support::wait_until([&] { return rows->count() == 1 && count->text() == "1"; }));
    auto* row = library->findChild<record_file_item*>();
    ASSERT_TRUE(row);
    EXPECT_EQ(QFileInfo(row->get_record_path()), pictures().first());
    controller->change_frame(frame_home);
}

} // namespace
