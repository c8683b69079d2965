#include "platform/desktop/windows.h"
#include "tests/support/media_reader.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(closing, a_remembered_exit_quits_without_a_question)
{
    support::quelmo_app app;
    app.seed_settings({{"click_close_state", close_action_exit}, {"is_close_tip", false}});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(support::wait_until([&] { return !app.windows("^Quelmo$").isEmpty(); }));

    // The window manager closes the active window, and activation is asynchronous.
    const QString window = app.windows("^Quelmo$").first();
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

/// With "Minimize to system tray" the window goes to the tray where one runs, else to the task bar, and in both cases
/// the dashed frame of the screen page goes with it.
TEST(closing, to_the_tray_takes_the_dashed_frame_along_with_a_tray_and_without)
{
    constexpr QPoint screen_tile(260, 150);
    constexpr QPoint close_button(946, 38);
    constexpr QPoint ok_button(425, 350);
    const auto frame_is_shown = [] {
        return support::similar(support::grab_screen().pixelColor(0, 0), support::accent);
    };

    for (const bool with_tray : {false, true}) {
        SCOPED_TRACE(with_tray ? "with a tray" : "without a tray");
        QProcess tray;
        if (with_tray) {
            tray.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "64"});
            ASSERT_TRUE(support::wait_until([] {
                return !support::xdotool({"search", "--class", "trayer"}).isEmpty();
            }));
        }
        support::quelmo_app app;
        app.seed_settings({{"click_close_state", close_action_tray}, {"is_close_tip", true}});
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(support::wait_until([&] { return !app.windows("^Quelmo$").isEmpty(); }));
        const QString id = app.windows("^Quelmo$").first();
        const QPoint window = platform::window_client_rect(id.toUInt()).topLeft();
        ASSERT_TRUE(support::wait_until([&] {
            support::click_at(window + screen_tile);
            return support::wait_until(frame_is_shown, 3000);
        }));

        // The frame steps aside for the question, whose "Minimize to system tray" is chosen.
        support::click_at(window + close_button);
        ASSERT_TRUE(support::wait_until([&] { return !frame_is_shown(); }));
        support::click_at(window + ok_button);
        ASSERT_TRUE(support::wait_until([&] {
            return with_tray ? !platform::is_window_visible(id.toUInt()) : platform::is_window_minimized(id.toUInt());
        }));
        // The focus comes back to the window after the question, which must not bring the frame back.
        support::run_events_for(1500);
        EXPECT_FALSE(frame_is_shown());
        EXPECT_TRUE(app.is_running());
        app.quit();
        tray.kill();
        tray.waitForFinished();
    }
}
