// The program's own windows on the real program: none is in a recording, and while one waits for the user the hot
// keys start nothing.

#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using support::wait_until;

constexpr QPoint screen_tile(260, 150);

/// What the screen shows in its middle.
QColor middle_of_screen()
{
    const QImage screen = support::grab_screen();
    return screen.pixelColor(screen.width() / 2, screen.height() / 2);
}

} // namespace

TEST(own_windows, the_start_key_starts_nothing_under_the_screenshot_overlay_and_no_frame_shows_it)
{
    // Another program's window, beneath all of the program's.
    QWidget desktop(nullptr, Qt::FramelessWindowHint);
    desktop.setAutoFillBackground(true);
    desktop.setPalette(QColor(Qt::blue));
    desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    desktop.show();
    ASSERT_TRUE(wait_until([] { return support::similar(middle_of_screen(), Qt::blue); }));

    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.windows("^Quelmo$").isEmpty(); }));
    const QPoint window = platform::window_client_rect(app.windows("^Quelmo$").first().toUInt()).topLeft();
    ASSERT_TRUE(wait_until([&] {
        support::click_at(window + screen_tile);
        return wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), support::accent); },
                          3000);
    }));

    // The overlay dims the screen, main window and all, while it waits for a region.
    support::xdotool({"key", "ctrl+q"});
    ASSERT_TRUE(wait_until([] {
        const QColor middle = middle_of_screen();
        return middle.blue() > 40 && middle.blue() < 200 && !support::similar(middle, Qt::blue);
    }));
    support::xdotool({"key", "F7"});
    // Hot keys come on a connection of their own, so the next key could overtake this one.
    EXPECT_TRUE(app.wait_for_output("held back by an open window"));
    support::xdotool({"key", "Escape"});
    ASSERT_TRUE(wait_until([] { return support::similar(support::grab_screen().pixelColor(0, 0), support::accent); }));
    support::run_events_for(1000);
    EXPECT_TRUE(QDir(app.record_folder() + "/video").isEmpty()) << "the start key recorded the overlay";

    // Without the overlay the key starts a recording as usual, and no picture of it is dimmed.
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(app.wait_for_output("on stop record end"));
    EXPECT_EQ(app.quit(), 0);
    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    int dimmed = 0;
    const support::media file = support::read_media(files[0], [&](const QImage& frame, double) {
        dimmed += !support::similar(frame.pixelColor(frame.width() / 2, frame.height() / 2), Qt::blue);
    });
    EXPECT_GT(file.frame_times.size(), 10U);
    EXPECT_EQ(dimmed, 0);
}
