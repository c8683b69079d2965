// The real program from its start to its end: first start, second start, quit and crash.

#include "platform/base/folders.h"
#include "platform/desktop/software_opengl.h"
#include "platform/desktop/windows.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/other_program.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using support::quelmo_app;

QString client_id(const quelmo_app& app)
{
    return QSettings(app.record_folder() + "/ga.ini", QSettings::IniFormat).value("ga/clientID").toString();
}

QFileInfoList dumps(const quelmo_app& app)
{
    return QDir(app.data_folder() + "/logs/crashes").entryInfoList(QDir::Files);
}

TEST(life_cycle, first_start_sets_up_the_home_and_a_restart_keeps_it)
{
    quelmo_app app;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_TRUE(dumps(app).isEmpty());

    const QString id = client_id(app);
    EXPECT_TRUE(id.size() == 38 && id.startsWith('{'));
    EXPECT_EQ(support::read_file(app.data_folder() + "/config.ini"), "");
    EXPECT_TRUE(QFile::exists(app.data_folder() + "/config.ini"));
    const QByteArray log = support::read_file(app.data_folder() + "/logs/log/Quelmo.INFO");
    EXPECT_TRUE(log.contains("glog init suc !!!"));
    EXPECT_TRUE(log.contains("app version:1.7.1"));
    EXPECT_TRUE(log.contains("OpenGL: "));
    EXPECT_TRUE(log.contains("database: table MEDIA is ready"));
    // What the program reports goes to the log; nothing else reaches the terminal from it.
    EXPECT_FALSE(app.output().contains("1234567890"));
    EXPECT_FALSE(app.output().contains("数据库"));
    EXPECT_FALSE(app.output().contains("Logging before InitGoogleLogging"));
    EXPECT_EQ(app.stored_settings()["record_path"].toString(), app.record_folder());

    app.seed_settings({{"language", 5}});
    ASSERT_TRUE(app.start());
    app.send_signal(SIGINT);
    EXPECT_EQ(app.wait_for_exit(), 0);
    EXPECT_TRUE(app.output().contains("lang: 5"));
    EXPECT_EQ(client_id(app), id);
}

TEST(life_cycle, a_second_start_gives_way_only_to_a_living_instance)
{
    quelmo_app first;
    quelmo_app second;
    ASSERT_TRUE(first.start());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.wait_for_exit(), 0);
    EXPECT_TRUE(second.output().contains("app is runnig!"));
    EXPECT_FALSE(QFile::exists(second.data_folder()));

    first.send_signal(SIGKILL);
    first.wait_for_exit();
    ASSERT_TRUE(second.start());
    EXPECT_FALSE(first.start()) << "the new instance did not take over the name";
}

TEST(life_cycle, a_damaged_database_is_left_alone)
{
    quelmo_app app;
    const QString path = app.data_folder() + "/record.db";
    const QByteArray damaged(4096, 'x');
    support::write_file(path, damaged);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(support::read_file(path), damaged);
}

TEST(life_cycle, a_crash_leaves_one_dump_and_starts_the_reporter_once)
{
    // A program folder in which crashsend only notes that it ran.
    const QTemporaryDir folder;
    for (const QFileInfo& library : QDir(platform::program_folder()).entryInfoList({"*.so*"}))
        QFile::link(library.filePath(), folder.filePath(library.fileName()));
    ASSERT_TRUE(QFile::copy(platform::program_folder() + "/Quelmo", folder.filePath("Quelmo")));
    support::write_file(folder.filePath("crashsend"), "#!/bin/sh\necho ran $# >> \"$0.runs\"\n");
    QFile::setPermissions(folder.filePath("crashsend"), QFile::ReadOwner | QFile::ExeOwner);

    // A recording that hides the task bar.
    const support::other_program dock("dock", "800x40+0+0");
    QProcess::execute("xprop", {"-id", QString::number(dock.id), "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set",
                                "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK"});
    quelmo_app app;
    app.seed_settings({{"record_is_taskbar", true}, {"record_is_cutdown", false}, {"record_end_open_view", false}});
    ASSERT_TRUE(app.start(folder.filePath("Quelmo")));
    QStringList windows;
    ASSERT_TRUE(support::wait_until([&] { return !(windows = app.windows("^Quelmo$")).isEmpty(); }));
    const QPoint main_window = platform::window_client_rect(windows[0].toUInt()).topLeft();
    const QPoint screen_tile(248, 155);
    const QPoint record_button(840, 448);
    support::click_at(main_window + screen_tile);
    ASSERT_TRUE(support::wait_until(
        [&] { return support::similar(support::grab_screen().pixelColor(main_window + record_button), "#FF7D38"); }));
    support::xdotool({"key", "F7"});
    ASSERT_TRUE(support::wait_until([&] { return !platform::is_window_visible(dock.id); }));

    app.send_signal(SIGSEGV);
    EXPECT_EQ(app.wait_for_exit(), -1);
    EXPECT_FALSE(app.is_running());
    EXPECT_TRUE(support::wait_until([&] { return platform::is_window_visible(dock.id); }));

    EXPECT_EQ(support::read_file(folder.filePath("crashsend.runs")), "ran 0\n");
    EXPECT_TRUE(app.output().contains("Succeed to write minidump, dump path: " + app.data_folder()));
    ASSERT_EQ(dumps(app).size(), 1);
    const QByteArray dump = support::read_file(dumps(app).first().filePath());
    for (const char* expected : {"SIGSEGV", "Quelmo(", "[stack]"})
        EXPECT_TRUE(dump.contains(expected)) << expected;
}

// The test desktop renders with llvmpipe; Mesa's other software renderer stands in for one that is not llvmpipe.
TEST(life_cycle, software_opengl_gets_the_program_s_render_threads_unless_the_user_chose_a_count)
{
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    const auto restore = qScopeGuard([&] {
        for (const char* name : {"LP_NUM_THREADS", "GALLIUM_DRIVER"})
            outer.contains(name) ? qputenv(name, outer.value(name).toUtf8()) : qunsetenv(name);
    });
    const int chosen = std::min(platform::software_render_threads, QThread::idealThreadCount());
    const struct {
        const char* driver;
        const char* users_count;
        const char* renderer;
        QString logged; ///< empty: nothing set
        int threads;    ///< in each context
    } cases[] = {
        {"llvmpipe", "", "llvmpipe", QString("LP_NUM_THREADS: %1").arg(chosen), chosen},
        {"llvmpipe", "3", "llvmpipe", "LP_NUM_THREADS: 3", 3},
        {"softpipe", "", "softpipe", "", 0},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(example.driver) + " " + example.users_count);
        qputenv("GALLIUM_DRIVER", example.driver);
        *example.users_count ? qputenv("LP_NUM_THREADS", example.users_count) : qunsetenv("LP_NUM_THREADS");
        quelmo_app app;
        ASSERT_TRUE(app.start());
        // Qt's shared context and the engine's are made by now.
        ASSERT_TRUE(app.output().contains(QString("Loading up OpenGL on adapter Mesa/X.org ") + example.renderer));
        EXPECT_EQ(app.output().contains("LP_NUM_THREADS"), !example.logged.isEmpty());
        EXPECT_TRUE(example.logged.isEmpty() || app.output().contains(example.logged));
        EXPECT_EQ(support::llvmpipe_threads(QString::number(app.process_id())).per_context, example.threads);
        EXPECT_EQ(app.quit(), 0);
    }
}

} // namespace
