#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"
#include "utils/global_settings.h"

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
