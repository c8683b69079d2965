// The main road through the real program: Screen, start, stop, and there is a file.

#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <sys/mount.h>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

// Written without an alpha byte; building a QColor from a QRgb ignores alpha, so the colour still
// counts as opaque.
constexpr QRgb accent = 0xFF7D38;
// This offset and the next count from the top left of the main window's client area, so a click
// needs `window.topLeft()` added.
constexpr QPoint screen_tile(260, 150);
constexpr QPoint start_button(855, 400);

// True once the page's frame around the screen covers the corner pixel, which serves as the sign
// that the screen page is open.
bool frame_is_shown()
{
    return support::similar(support::grab_screen().pixelColor(0, 0), accent);
}

/// Starts the program and opens its screen page; `window` is the main window's place.
void open_screen_page(support::quelmo_app& app, QRect& window)
{
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. It also requires a void return type, hence the result in `window`.
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
    window = platform::window_client_rect(app.framed_windows("^Quelmo$").first().toUInt());
    // The click belongs to the condition: a click that brings no frame within the inner wait is
    // repeated until the outer wait gives up.
    ASSERT_TRUE(wait_until([&] {
        support::click_at(window.topLeft() + screen_tile);
        return wait_until(frame_is_shown, 3000);
    }));
}

TEST(screen_recording, the_whole_screen_is_recorded_without_our_windows_and_registered)
{
    // Painted before the program starts, so that a sampled pixel that is not blue in the file must
    // come from something drawn above the root window.
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "blue"}), 0);
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
    QRect window;
    ASSERT_NO_FATAL_FAILURE(open_screen_page(app, window));

    support::click_at(window.topLeft() + start_button);
    // The first entry in the folder marks the start of the recording, so the two seconds that
    // follow are not used up by the start itself.
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    ASSERT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    // A path ending in /video/12345678_123456.mp4 passes. The pattern is tied to the end only, so
    // the record folder before it may be anything.
    EXPECT_TRUE(files[0].contains(QRegExp(R"(/video/\d{8}_\d{6}\.mp4$)"))) << files[0].toStdString();
    const support::media file = support::read_media(files[0]);
    // With the file as large as the screen, screen positions can be used directly as pixel
    // positions in the frames below.
    ASSERT_EQ(file.size, QSize(1920, 1080));
    const QPoint on_control_bar(1600, 1000);
    // The main window must be gone by the very first frame, whereas the control bar and the page's
    // frame are looked for in the last one.
    EXPECT_TRUE(support::similar(file.first_frame.pixelColor(window.center()), Qt::blue));
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(on_control_bar), Qt::blue));
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(0, 0), Qt::blue));
}

TEST(screen_recording, a_record_folder_that_cannot_be_used_gives_way_and_is_named_once_the_recording_is_over)
{
    support::quelmo_app app;
    const QString chosen = QFileInfo(app.data_folder()).absolutePath() + "/not a folder";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chosen).absolutePath()));
    // Opening creates an empty plain file, and the temporary QFile closes it at once. The path
    // then exists but cannot serve as a folder.
    ASSERT_TRUE(QFile(chosen).open(QIODevice::WriteOnly));
    app.seed_settings({{"record_path", chosen}, {"record_end_open_view", false}, {"record_is_cutdown", false}});
    QRect window;
    ASSERT_NO_FATAL_FAILURE(open_screen_page(app, window));
    support::click_at(window.topLeft() + start_button);
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    // Taken while recording, as the baseline for finding a window that appears afterwards. The
    // main window needs its own exclusion below, because it may be absent from this list and
    // return after the stop.
    const QStringList during = app.windows();
    ASSERT_TRUE(app.stop_by_key());

    // A window that was not there during the recording, besides the main window.
    ASSERT_TRUE(wait_until([&] {
        for (const QString& shown : app.windows()) {
            if (!during.contains(shown) && !app.framed_windows("^Quelmo$").contains(shown))
                return true;
        }
        return false;
    }));
    EXPECT_TRUE(app.output().contains("the record folder " + chosen + " cannot be used (Not a directory)"));
    EXPECT_EQ(app.stored_settings()["record_path"], app.record_folder());
    EXPECT_EQ(app.quit(), 0);
    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(app.record_folder() + "/video/")) << files[0].toStdString();
}

/// A format of the screen page, and the room left on the disk of the record folder when the recording begins.
struct little_room {
    const char* format;
    int kibibytes;
};

class begun_with_little_room : public testing::TestWithParam<little_room>
{
};

TEST_P(begun_with_little_room, a_recording_is_listed_with_the_length_that_it_holds)
{
    support::quelmo_app app;
    const QString disk = QFileInfo(app.data_folder()).absolutePath() + "/small disk";
    if (!support::mount_small_disk(disk, 4096))
        GTEST_SKIP() << "no right to mount a file system here";
    // Declared after `app`, so it runs before `app` is destroyed, even when an assertion returns
    // early. MNT_DETACH lets the unmount succeed while files on the disk are still open.
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    // Room is given in bytes: 300 KiB becomes 307200. The disk is filled before the program
    // starts.
    ASSERT_TRUE(support::leave_free(disk, GetParam().kibibytes * 1024));
    app.seed_settings({{"record_path", disk},
                       {"video_format", GetParam().format},
                       {"record_end_open_view", false},
                       {"record_is_cutdown", false}});
    QRect window;
    ASSERT_NO_FATAL_FAILURE(open_screen_page(app, window));
    // A terminal's worth of change on the screen fills the disk within seconds.
    support::click_at(window.topLeft() + start_button);
    // No stop is sent: the recording has to end by itself and be listed. Each poll also repaints
    // the root window in a random hue, which keeps the picture changing.
    ASSERT_TRUE(wait_until(
        [&] {
            QProcess::execute("xsetroot",
                              {"-solid", QColor::fromHsv(QRandomGenerator::global()->bounded(360), 255, 255).name()});
            return !app.stored_media().isEmpty();
        },
        60000));
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    const support::media file = support::read_media(files[0]);
    EXPECT_EQ(file.decode_errors, 0);
    ASSERT_FALSE(file.frame_times.empty());
    // A frame's time is when it begins, so the last one gets 1/24 s more. With a last frame at 5.0
    // s and sound from 0.1 s lasting 5.2 s, the ends are 5.04 and 5.3, and 5.3 counts.
    const double plays = std::max(file.frame_times.back() + 1.0 / 24, file.audio_start + file.audio_seconds());
    EXPECT_NEAR(file.duration, plays, 0.1);
    EXPECT_NEAR(support::stated_length(files[0]), plays, 0.1);
    // The row holds whole seconds.
    EXPECT_NEAR(app.stored_media()[files[0]]["duration"].toInt(), plays, 0.6);
}

INSTANTIATE_TEST_SUITE_P(, begun_with_little_room,
                         testing::Values(little_room{"MKV", 300}, little_room{"AVI", 100}, little_room{"WMV", 600}),
                         [](const auto& info) {
                             // Gives names such as MKV_300; test names must be unique and hold
                             // only letters, digits and underscores.
                             return std::string(info.param.format) + '_' + std::to_string(info.param.kibibytes);
                         });

/// One of the screen page's dialogs: the clicks that open it, and the one that closes it.
struct page_dialog {
    const char* name;
    // Clicked in order, relative to the main window. Two points mean that the first opens a menu
    // and the second picks from it.
    QVector<QPoint> open;
    QPoint close;
};

class keys_under_dialog : public testing::TestWithParam<page_dialog>
{
};

TEST_P(keys_under_dialog, start_nothing_until_the_dialog_is_closed)
{
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));
    const QString main_window = app.framed_windows("^Quelmo$").first();
    const QRect window = platform::window_client_rect(main_window.toUInt());
    ASSERT_TRUE(wait_until([&] {
        support::click_at(window.topLeft() + screen_tile);
        return wait_until(frame_is_shown, 3000);
    }));
    // Counts a window other than the main one that lies wholly inside it without covering it
    // exactly. A null rectangle never counts, since QRect::contains() is false for it.
    const auto dialog_is_shown = [&] {
        const QStringList shown = app.windows(".*");
        return std::any_of(shown.cbegin(), shown.cend(), [&](const QString& id) {
            const QRect rect = platform::window_client_rect(id.toUInt());
            return id != main_window && window.contains(rect) && rect != window;
        });
    };
    for (const QPoint click : GetParam().open) {
        support::run_events_for(300); // a menu opens after its button's release
        support::click_at(window.topLeft() + click);
    }
    ASSERT_TRUE(wait_until(dialog_is_shown)) << "no dialog";

    // isEmpty() reads the disk at each call and is also true while the folder does not exist, so
    // one object serves before and after the start.
    const QDir videos(app.record_folder() + "/video");
    const QString held_back = "held back by an open window";
    EXPECT_TRUE(app.press_start_stop_key(held_back));
    EXPECT_TRUE(videos.isEmpty()) << "a recording started under the dialog";
    // A screenshot would show the dialog, which does not hide with the main window.
    const int held = app.output().count(held_back);
    support::xdotool({"key", "ctrl+q"});
    EXPECT_TRUE(wait_until([&] { return app.output().count(held_back) > held; }));
    EXPECT_TRUE(platform::is_window_visible(main_window.toUInt())) << "a screenshot began under the dialog";
    EXPECT_TRUE(dialog_is_shown());

    support::click_at(window.topLeft() + GetParam().close);
    ASSERT_TRUE(wait_until([&] { return !dialog_is_shown(); }));
    // The counter-check: the same key must work once the dialog is gone, otherwise the empty
    // folder above would prove nothing.
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !videos.isEmpty(); })) << "the key does not start a recording at all";
    EXPECT_TRUE(app.stop_by_key());
    EXPECT_EQ(app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(, keys_under_dialog,
                         testing::Values(page_dialog{"task_scheduler", {{233, 509}}, {751, 137}},
                                         page_dialog{"sound_options", {{637, 252}, {621, 354}}, {426, 495}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
