/*
 * Runs the real main window against a local server that plays the account service, and follows its
 * two account buttons from signed out to signed in and back. Handing the library a token leads to
 * the user info request, whose answer arrives through the event loop, so each change is waited
 * for.
 */
#include "main_frame/record_gmain.h"
#include "main_window/account_config.h"
#include "main_window/record_main_frame.h"
#include "scripted_user.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "vesk_user/UserManager.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(account_buttons, follow_the_sign_in_state)
{
    support::http_server server;
    server.route("/quelmo/getUserInfo",
                 support::http_response(R"({"code": 200, "data": {"username": "Ada", "email": "ada@example.com",
                                            "pro": true, "package": "Yearly"}})"));
    // Set before the window shows, because its deferred start configures the account library.
    set_deployment("account_url", server.url());
    record_gmain* controller = record_gmain::instance();
    controller->change_frame(frame_home);
    controller->show_main_frame(true);
    QWidget* window = controller->main_frame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30000));
    support::run_events_for(50); // its deferred start, which configures the account library

    const auto* login = window->findChild<QWidget*>("btn_login");
    const auto* user = window->findChild<QWidget*>("btn_user");
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(user->isVisible());

    // As after a sign-in in the sign-in window, which hands the library its token.
    UserManager* account = UserManager::Instance();
    account->setConfig(account_config::service_document(), account_config::style_document());
    account->setUserToken("tk-1");
    EXPECT_TRUE(support::wait_until([&] { return user->isVisible() && !login->isVisible(); }));
    // With no recorded request, value(0) gives an empty one, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(server.requests("/quelmo/getUserInfo").value(0).headers.value("token"), "tk-1");

    account->logout();
    EXPECT_TRUE(support::wait_until([&] { return login->isVisible() && !user->isVisible(); }));
    // The server ends with this test while the controller and the account library live on, so the
    // address must not stay behind.
    set_deployment("account_url", "");
    window->hide();
}

} // namespace
