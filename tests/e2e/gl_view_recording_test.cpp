// Recordings that start while one of our OpenGL views has drawn on the program's own thread: the media editor's
// preview. The engine draws with OpenGL on that thread too. Also the screenshot key while the editor is open.

#include "platform/desktop/windows.h"
#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/record_db.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using support::accent;
using support::wait_until;

// Places in the main window, the player and the editor.
constexpr QPoint screen_tile(260, 150);
constexpr QPoint start_button(855, 400);
constexpr QPoint confirm_before_task(547, 320); // in the main window: start anyway, though a task is due
constexpr QPoint scissors(655, 654);
constexpr QPoint export_button(962, 704);
constexpr QPoint editor_preview(600, 300);

/// Time enough for the program's start-up, a first recording and the editor on a busy machine.
constexpr int task_lead_seconds = 50;

/// Sets Qt's choice of OpenGL for the programs that are made while it lives.
struct qt_gl_choice {
    explicit qt_gl_choice(const char* integration)
    {
        if (integration)
            qputenv("QT_XCB_GL_INTEGRATION", integration);
    }
};

/// The program with a task, driven to the editor.
class gl_view_recording : public testing::Test
{
protected:
    explicit gl_view_recording(const char* qt_gl_integration = nullptr) : choice(qt_gl_integration)
    {
        qunsetenv("QT_XCB_GL_INTEGRATION");
    }

    /// A one-time task of the full screen, due once the editor can be open.
    void schedule_task(int seconds)
    {
        record_task_item task;
        task.start_time = format_task_time(QDateTime::currentDateTime().addSecs(task_lead_seconds));
        task.duration = seconds;
        task.task_area_options = task_area_full;
        task.is_open = true;
        app.with_database([&](record_db& database) {
            database.create_task_table();
            ASSERT_TRUE(database.insert_task(task.task_id, record_task_config::task_to_json(&task)));
        });
    }

    QRect only_window() const
    {
        const QStringList windows = app.framed_windows("^Quelmo$");
        return windows.size() == 1 ? platform::window_client_rect(windows.first().toUInt()) : QRect();
    }

    /// Records a moment of the screen; the player opens on the file, and its scissors open the editor on it, whose
    /// preview draws the clip's first picture.
    void open_editor_on_a_recording()
    {
        ASSERT_TRUE(wait_until([&] { return only_window().isValid(); }));
        // A compositing manager paints the root window in a colour of its own.
        desktop = support::grab_screen().pixelColor(20, 20);
        const QRect main_rect = only_window();
        const QPoint main_window = main_rect.topLeft();
        ASSERT_TRUE(wait_until([&] {
            support::click_at(main_window + screen_tile);
            return wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), accent); }, 3000);
        }));
        support::click_at(main_window + start_button);
        // The question over the main window, whether to record though a task is due.
        const auto question_is_shown = [&] {
            const QStringList shown = app.windows();
            return std::any_of(shown.cbegin(), shown.cend(), [&](const QString& id) {
                const QRect rect = platform::window_client_rect(id.toUInt());
                return main_rect.contains(rect) && rect != main_rect;
            });
        };
        ASSERT_TRUE(wait_until([&] {
            if (question_is_shown())
                support::click_at(main_window + confirm_before_task);
            return wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }, 3000);
        }));
        ASSERT_TRUE(app.stop_by_key());

        const auto editor_is_open = [&] {
            const QRect window = only_window();
            const QImage screen = support::grab_screen();
            return window.isValid() && support::similar(screen.pixelColor(window.topLeft() + export_button), accent) &&
                   support::similar(screen.pixelColor(window.topLeft() + editor_preview), desktop);
        };
        ASSERT_TRUE(wait_until([&] {
            if (const QRect player = only_window(); player.isValid())
                support::click_at(player.topLeft() + scissors);
            return wait_until(editor_is_open, 3000);
        }));
        ASSERT_FALSE(app.output().contains("scheduled task started")) << "the task came before the editor";
    }

    void open_editor_before_a_task(int task_seconds)
    {
        app.seed_settings({{"record_is_cutdown", false}, {"mouse_is_show", false}});
        schedule_task(task_seconds);
        ASSERT_TRUE(app.start());
        ASSERT_NO_FATAL_FAILURE(open_editor_on_a_recording());
    }

    /// The task's recording, once it has ended.
    QString task_recording()
    {
        EXPECT_TRUE(app.wait_for_output("scheduled task started"));
        EXPECT_TRUE(wait_until([&] { return app.output().count("on stop record end") == 2; }, 120000));
        QStringList files = app.stored_media().keys();
        files.sort();
        return files.size() == 2 ? files.last() : QString();
    }

    qt_gl_choice choice;
    support::quelmo_app app;
    QColor desktop;
};

class glx_view_recording : public gl_view_recording
{
protected:
    glx_view_recording() : gl_view_recording("xcb_glx") {}
};

TEST_F(gl_view_recording, a_task_due_while_the_editor_is_open_records_the_desktop)
{
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "blue"}), 0);
    constexpr int task_seconds = 3;
    ASSERT_NO_FATAL_FAILURE(open_editor_before_a_task(task_seconds));

    const QString path = task_recording();
    ASSERT_FALSE(path.isEmpty());
    int frames = 0;
    int wrong_frames = 0;
    const support::media file = support::read_media(path, [&](const QImage& frame, double) {
        ++frames;
        bool shows_desktop = true;
        for (const QPoint point : {QPoint(20, 20), QPoint(1900, 20), QPoint(960, 540), QPoint(20, 1060)})
            shows_desktop &= support::similar(frame.pixelColor(point), desktop);
        wrong_frames += shows_desktop ? 0 : 1;
    });
    EXPECT_EQ(file.size, QSize(1920, 1080));
    EXPECT_GE(frames, 30);
    EXPECT_EQ(wrong_frames, 0) << "of " << frames;
    EXPECT_FALSE(app.output().contains("EGL_BAD")) << app.output().toStdString();
    EXPECT_FALSE(app.output().contains("(GL) failed"));
    EXPECT_FALSE(app.output().contains("recording failed"));
    EXPECT_EQ(app.quit(), 0);
}

TEST_F(gl_view_recording, the_screenshot_key_takes_the_editor_out_of_the_picture_and_brings_it_back)
{
    app.seed_settings({{"record_is_cutdown", false}, {"mouse_is_show", false}});
    ASSERT_TRUE(app.start());
    ASSERT_NO_FATAL_FAILURE(open_editor_on_a_recording());
    const QString editor = app.framed_windows("^Quelmo$").value(0);

    // The editor stands in the file manager's place, so it hides as the file manager would.
    support::xdotool({"key", "ctrl+q"});
    EXPECT_TRUE(wait_until([&] { return !platform::is_window_visible(editor.toUInt()); }))
        << "the editor is in the screenshot";
    EXPECT_TRUE(wait_until([&] { return app.has_keyboard_focus(); })) << "the overlay does not take the keyboard";
    support::xdotool({"key", "Escape"});
    EXPECT_TRUE(wait_until([&] { return platform::is_window_visible(editor.toUInt()); }))
        << "the editor did not come back";
    EXPECT_EQ(app.quit(), 0);
}

/// Where Qt is told to draw with GLX, libobs cannot draw on the program's thread once one of our views has there: the
/// task's recording ends as a failed one and says so. What it leaves depends on how far it came. A moment of sound
/// without a picture is no video: it is removed, and the user is told that nothing could be recorded. A recording that
/// takes the screen's pixels straight may have written pictures before the failure was seen: that file plays, and is
/// listed.
TEST_F(glx_view_recording, a_recording_whose_picture_cannot_be_drawn_stops_and_says_so)
{
    constexpr int task_seconds = 60;
    ASSERT_NO_FATAL_FAILURE(open_editor_before_a_task(task_seconds));

    EXPECT_TRUE(app.wait_for_output("scheduled task started"));
    EXPECT_TRUE(wait_until([&] { return app.output().count("on stop record end") == 2; }, 120000));
    EXPECT_TRUE(app.output().contains("recording failed:"));
    constexpr char left_nothing[] = "the recording had to stop and left nothing";
    ASSERT_TRUE(wait_until([&] { return app.output().contains(left_nothing) || app.stored_media().size() == 2; }));
    QDir videos(app.record_folder() + "/video");
    const QStringList files = videos.entryList(QDir::Files, QDir::Time);
    if (app.output().contains(left_nothing)) {
        EXPECT_TRUE(app.output().contains("the recording left a file without a picture"));
        EXPECT_EQ(app.stored_media().size(), 1) << "only the first recording is listed";
        EXPECT_EQ(files.size(), 1);
    } else {
        ASSERT_EQ(files.size(), 2);
        EXPECT_FALSE(support::read_media(videos.filePath(files.first())).frame_times.empty())
            << "a listed recording without a picture";
    }
    EXPECT_TRUE(app.is_running());
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
