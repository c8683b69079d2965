#include "platform/desktop/power.h"
#include "platform/desktop/shell.h"
#include "tests/support/bus_service.h"
#include "tests/support/files.h"
#include "tests/support/system_tray.h"
#include "tests/support/wait.h"

#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

TEST(power, orders_go_to_the_login_manager)
{
    EXPECT_FALSE(shut_down_computer());

    const bus_service logind("org.freedesktop.login1");
    EXPECT_TRUE(suspend_computer());
    EXPECT_TRUE(shut_down_computer());
    EXPECT_EQ(logind.calls().join(' '), "Suspend(false) PowerOff(false)");
}

TEST(power, keep_awake_hands_its_cookie_back)
{
    const bus_service saver("org.freedesktop.ScreenSaver", {7u});
    {
        const keep_awake awake("Recording");
    }
    ASSERT_TRUE(wait_until([&] { return saver.calls().size() == 2; }));
    EXPECT_EQ(saver.calls().join(' '), "Inhibit(Quelmo, Recording) UnInhibit(7)");
}

TEST(shell, shows_exactly_the_named_file)
{
    const bus_service manager("org.freedesktop.FileManager1");
    show_in_file_manager("/videos/a #1 \"x\".mp4");
    ASSERT_TRUE(wait_until([&] { return !manager.calls().isEmpty(); }));
    EXPECT_EQ(manager.calls()[0], "ShowItems(file:///videos/a%20%231%20%22x%22.mp4, )");
}

/// A tray of either kind counts, and each one's coming and going is told.
TEST(shell, a_system_tray_of_either_kind_is_followed)
{
    int changes = 0;
    const QObject context;
    when_system_tray_changes(const_cast<QObject*>(&context), [&] { ++changes; });
    EXPECT_FALSE(has_system_tray());
    {
        const bus_service watcher("org.kde.StatusNotifierWatcher", {QVariant::fromValue(QDBusVariant(true))},
                                  "/StatusNotifierWatcher");
        ASSERT_TRUE(wait_until([&] { return changes == 1; }));
        EXPECT_TRUE(has_system_tray());
        EXPECT_EQ(watcher.calls().value(0), "Get(org.kde.StatusNotifierWatcher, IsStatusNotifierHostRegistered)");
    }
    ASSERT_TRUE(wait_until([&] { return changes == 2; }));
    EXPECT_FALSE(has_system_tray());

    system_tray tray;
    ASSERT_TRUE(wait_until([&] { return changes == 3; }));
    EXPECT_TRUE(has_system_tray());
    tray.end();
    ASSERT_TRUE(wait_until([&] { return changes == 4; }));
    EXPECT_FALSE(has_system_tray());
}

TEST(shell, autostart_names_the_program_and_is_skipped_without_it)
{
    const QString entry = QDir::homePath() + "/.config/autostart/Quelmo.desktop";
    EXPECT_TRUE(set_autostart(false, {}));
    const std::tuple<QString, const char*, const char*> cases[] = {
        {"/opt/my $apps/100%/Quelmo", R"(Exec="/opt/my \\$apps/100%%/Quelmo")", "TryExec=/opt/my $apps/100%/Quelmo"},
        {"quelmo", "Exec=quelmo", "TryExec=quelmo"},
    };
    for (const auto& [program, exec, try_exec] : cases) {
        ASSERT_TRUE(set_autostart(true, program));
        const QList<QByteArray> lines = read_file(entry).split('\n');
        EXPECT_TRUE(lines.contains(exec)) << read_file(entry).data();
        EXPECT_TRUE(lines.contains(try_exec)) << read_file(entry).data();
        QProcess validate;
        validate.start("desktop-file-validate", {entry});
        EXPECT_TRUE(validate.waitForFinished() && validate.exitCode() == 0) << validate.readAll().data();
    }
    EXPECT_TRUE(set_autostart(false, {}));
    EXPECT_FALSE(QFile::exists(entry));
}
