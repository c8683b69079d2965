// The main road through the real program: Screen, start, stop, and there is a file.

#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <gtest/gtest.h>

namespace {

using support::wait_until;

constexpr QRgb accent = 0xFF7D38;
constexpr QPoint screen_tile(260, 150);
constexpr QPoint start_button(855, 400);

bool frame_is_shown()
{
    return support::similar(support::grab_screen().pixelColor(0, 0), accent);
}

TEST(screen_recording, the_whole_screen_is_recorded_without_our_windows_and_registered)
{
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "blue"}), 0);
    support::quelmo_app app;
    app.seed_settings({{"record_end_open_view", false}, {"record_is_cutdown", false}, {"mouse_is_show", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(wait_until([&] { return !app.windows("^Quelmo$").isEmpty(); }));
    const QRect window = platform::window_client_rect(app.windows("^Quelmo$").first().toUInt());
    ASSERT_TRUE(wait_until([&] {
        support::click_at(window.topLeft() + screen_tile);
        return wait_until(frame_is_shown, 3000);
    }));

    support::click_at(window.topLeft() + start_button);
    ASSERT_TRUE(wait_until([&] { return !QDir(app.record_folder() + "/video").isEmpty(); }));
    support::run_events_for(2000);
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(app.wait_for_output("on stop record end"));
    EXPECT_EQ(app.quit(), 0);

    const QStringList files = app.stored_media().keys();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].contains(QRegExp(R"(/video/\d{8}_\d{6}\.mp4$)"))) << files[0].toStdString();
    const support::media file = support::read_media(files[0]);
    ASSERT_EQ(file.size, QSize(1920, 1080));
    const QPoint on_control_bar(1600, 1000);
    EXPECT_TRUE(support::similar(file.first_frame.pixelColor(window.center()), Qt::blue));
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(on_control_bar), Qt::blue));
    EXPECT_TRUE(support::similar(file.last_frame.pixelColor(0, 0), Qt::blue));
}

} // namespace
