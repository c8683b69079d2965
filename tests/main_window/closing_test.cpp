#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/system_tray.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"

#include <gtest/gtest.h>

TEST(closing, a_remembered_exit_quits_without_a_question)
{
    support::quelmo_app app;
    app.seed_settings({{"click_close_state", close_action_exit}, {"is_close_tip", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(support::wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); }));

    // The window manager closes the active window, and activation is asynchronous.
    const QString window = app.framed_windows("^Quelmo$").first();
    ASSERT_TRUE(support::wait_until([&] {
        support::xdotool({"windowactivate", window});
        return support::xdotool({"getactivewindow"}).trimmed() == window;
    }));
    // On a busy desktop the window manager can miss a key, and the remembered choice makes a second press harmless.
    for (int attempt = 0; attempt < 5 && app.is_running(); ++attempt) {
        support::xdotool({"key", "--window", "0", "alt+F4"});
        (void)support::wait_until([&] { return !app.is_running(); }, 10000);
    }
    EXPECT_EQ(app.wait_for_exit(), 0);
}

namespace {

constexpr QPoint close_button(946, 38);
constexpr QPoint ok_button(425, 350);

/// The main window's X id and the top left of its body, once it shows.
std::pair<QString, QPoint> main_window(const support::quelmo_app& app)
{
    (void)support::wait_until([&] { return !app.framed_windows("^Quelmo$").isEmpty(); });
    const QString id = app.framed_windows("^Quelmo$").value(0);
    return {id, platform::window_client_rect(id.toUInt()).topLeft()};
}

bool is_visible(const QString& id)
{
    return platform::is_window_visible(id.toUInt());
}

} // namespace

/// With "Minimize to system tray" the window goes to the tray, and the dashed frame of the screen page goes with it.
TEST(closing, to_the_tray_takes_the_dashed_frame_along)
{
    constexpr QPoint screen_tile(260, 150);
    const auto frame_is_shown = [] {
        return support::similar(support::grab_screen().pixelColor(0, 0), support::accent);
    };

    const support::system_tray tray;
    support::quelmo_app app;
    app.seed_settings({{"click_close_state", close_action_tray}, {"is_close_tip", true}});
    ASSERT_TRUE(app.start());
    const auto [id, window] = main_window(app);
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(support::wait_until([&] {
        support::click_at(window + screen_tile);
        return support::wait_until(frame_is_shown, 3000);
    }));

    // The frame steps aside for the question, whose "Minimize to system tray" is chosen.
    support::click_at(window + close_button);
    ASSERT_TRUE(support::wait_until([&] { return !frame_is_shown(); }));
    support::click_at(window + ok_button);
    ASSERT_TRUE(support::wait_until([&] { return !is_visible(id); }));
    // The focus comes back to the window after the question, which must not bring the frame back.
    support::run_events_for(1500);
    EXPECT_FALSE(frame_is_shown());
    EXPECT_TRUE(app.is_running());
    app.quit();
}

/// A remembered "to the tray" waits for a tray: before one comes, and after it goes, closing asks, with "Exit program"
/// chosen; while one runs the program's icon stands in it, whenever it came, and the window hides there. A tray that
/// goes brings back the window hidden in it.
TEST(closing, hides_to_the_tray_only_while_one_runs)
{
    support::quelmo_app app;
    app.seed_settings({{"click_close_state", close_action_tray}, {"is_close_tip", false}});
    ASSERT_TRUE(app.start());
    const auto [id, window] = main_window(app);
    ASSERT_FALSE(id.isEmpty());

    support::system_tray tray;
    const QString tray_window = support::xdotool({"search", "--onlyvisible", "--class", "trayer"}).split('\n').first();
    const QRect tray_area = platform::window_frame_rect(tray_window.toUInt());
    ASSERT_FALSE(tray_area.isEmpty());
    const auto icon_in_tray = [&] {
        const QImage tray_picture = support::grab_screen().copy(tray_area);
        for (int x = 0; x < tray_picture.width(); ++x) {
            for (int y = 0; y < tray_picture.height(); ++y) {
                if (support::similar(tray_picture.pixelColor(x, y), support::accent))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(support::wait_until(icon_in_tray)) << "the icon did not come to a tray that came later";
    support::click_at(window + close_button);
    ASSERT_TRUE(support::wait_until([&] { return !is_visible(id); }));
    EXPECT_TRUE(app.is_running());

    tray.end();
    ASSERT_TRUE(support::wait_until([&] { return is_visible(id); })) << "the window stayed in a tray that went";

    // Without a tray the question comes back, dimming the window behind it, and its OK ends the program.
    const QPoint empty_corner = window + QPoint(900, 500);
    const auto brightness = [&] { return support::grab_screen().pixelColor(empty_corner).lightness(); };
    // The page's light grey, once the window has painted itself again; half as light under the question's mask.
    ASSERT_TRUE(support::wait_until([&] { return brightness() > 200; }));
    support::click_at(window + close_button);
    ASSERT_TRUE(support::wait_until([&] { return brightness() < 160; }));
    EXPECT_TRUE(is_visible(id));
    support::click_at(window + ok_button);
    EXPECT_EQ(app.wait_for_exit(), 0);
}
