// The real program from its start to its end: first start, second start, quit and crash.

#include "platform/base/folders.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/connection.h"
#include "tests/support/files.h"
#include "tests/support/media_reader.h"
#include "tests/support/other_program.h"
#include "tests/support/quelmo_app.h"
#include "tests/support/wait.h"
#include "tests/support/x11_tools.h"

#include "platform/sqlcipher/sqlcipher_driver.h"
#include "utils/global_settings.h"
#include "utils/record_db.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegion>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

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

/// Every file and folder below `folder`, its links left out.
QFileInfoList everything_in(const QString& folder)
{
    QFileInfoList found;
    QDirIterator entries(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        if (!entries.fileInfo().isSymLink())
            found << entries.fileInfo();
    }
    return found;
}

/// The paths of those that others may read, or enter: all but files of 0600 and folders of 0700.
QStringList open_to_others(const QFileInfoList& entries)
{
    const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions folder = file | QFile::ExeOwner | QFile::ExeUser;
    QStringList open;
    for (QFileInfo entry : entries) {
        entry.refresh();
        if (entry.permissions() != (entry.isDir() ? folder : file))
            open << entry.filePath() + " " + QString::number(entry.permissions(), 16);
    }
    return open;
}

/// Where the main window's client area starts, once it shows.
QPoint main_window_place(const quelmo_app& app)
{
    QStringList windows;
    if (!support::wait_until([&] { return !(windows = app.framed_windows("^Quelmo$")).isEmpty(); }))
        return {};
    return platform::window_client_rect(windows[0].toUInt()).topLeft();
}

/// Opens the screen page and presses the start key.
void start_screen_recording(QPoint main_window)
{
    const QPoint screen_tile(248, 155);
    const QPoint record_button(840, 448);
    support::click_at(main_window + screen_tile);
    ASSERT_TRUE(support::wait_until(
        [&] { return support::similar(support::grab_screen().pixelColor(main_window + record_button), "#FF7D38"); }));
    support::xdotool({"key", "F7"});
}

/// Holds record.db locked, as another program may, from when it says so until `milliseconds` later.
class database_holder
{
public:
    database_holder(const QString& path, int milliseconds)
        : m_thread([this, path, milliseconds] {
            platform::register_sqlcipher_driver();
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, "holder");
                other.setDatabaseName(path);
                m_held = other.open({}, "731") && QSqlQuery(other).exec("BEGIN EXCLUSIVE");
                QThread::msleep(milliseconds);
            }
            QSqlDatabase::removeDatabase("holder");
            m_done = true;
        })
    {
    }
    ~database_holder() { m_thread.join(); }

    bool held() const { return m_held; }
    bool done() const { return m_done; }

private:
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

/// Chooses an entry of the main menu's language list, English being the first.
void choose_language(QPoint main_window, int entry)
{
    constexpr QPoint menu_button(879, 39);
    // Where the open menu covers the page's grey background
    constexpr QPoint over_background(854, 245);
    const bool opened = support::wait_until([&] {
        support::click_at(main_window + menu_button);
        return support::wait_until(
            [&] {
                return support::similar(support::grab_screen().pixelColor(main_window + over_background), Qt::white, 4);
            },
            2000);
    });
    ASSERT_TRUE(opened) << "the menu did not open";
    // A click on the entry opens the list beside it, out over the desktop, whichever language the menu is in.
    constexpr QPoint language_entry(814, 78);
    constexpr int list_x = 1051;
    constexpr int row_height = 41;
    const QPoint choice = main_window + QPoint(list_x, language_entry.y() + row_height * entry);
    support::click_at(main_window + language_entry);
    ASSERT_TRUE(support::wait_until([&] { return support::grab_screen().pixelColor(choice) != Qt::black; }));
    support::click_at(choice);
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

TEST(life_cycle, the_data_folder_is_its_users_alone_also_where_an_older_version_opened_it)
{
    quelmo_app app;
    ASSERT_TRUE(app.start());
    // What holds settings, the library or downloads is closed as soon as it is made.
    QFileInfoList settings;
    for (const char* name : {"/config.ini", "/version.ini", "/record.db", "/.10c5d0172/dd03a29b/257bd3/ef764b/.vesk.db",
                             "/.10c5d0172/dd03a29b/257bd3/ef764b/.vesk_downloader.db"})
        settings << QFileInfo(app.data_folder() + name);
    EXPECT_TRUE(support::wait_until([&] {
        return std::all_of(settings.begin(), settings.end(),
                           [](QFileInfo file) { return file.refresh(), file.exists(); });
    })) << "not all of them are made";
    EXPECT_EQ(open_to_others(settings), QStringList());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(open_to_others(everything_in(app.data_folder()) << QFileInfo(app.data_folder())), QStringList());

    // As an older version left them, with a folder of its own.
    support::write_file(app.data_folder() + "/cover/old.png", "picture");
    const QFileInfoList old = everything_in(app.data_folder()) << QFileInfo(app.data_folder());
    const QFile::Permissions readable =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    for (const QFileInfo& entry : old) {
        const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(entry.filePath(), entry.isDir() ? readable | enterable : readable));
    }
    ASSERT_EQ(open_to_others(old).size(), old.size());
    ASSERT_TRUE(app.start());
    EXPECT_EQ(open_to_others(old), QStringList());
    EXPECT_EQ(app.quit(), 0);
    EXPECT_EQ(open_to_others(everything_in(app.data_folder())), QStringList());
}

TEST(life_cycle, a_stored_text_that_cannot_be_read_or_lacks_values_gives_the_defaults_and_is_kept)
{
    struct stored_texts {
        QString setting;
        QString auto_stop;
        QStringList logged; ///< what the log says of them
    };
    const stored_texts cases[] = {
        {"{\"language\": 5,", "{\"record_duration\": 5,", {"text cannot be read"}},
        // Auto-stop is on, but with a limit that is no number.
        {"{}",
         R"({"is_auto_stop": true, "record_is_one_time": false, "record_duration": "abc", "record_size": "big"})",
         {"hotkeys/hotkey_start_or_stop_record", "mouse_is_show", "record_duration \"abc\", record_size \"big\""}},
        // Values of their type that the program does not offer.
        {R"({"video_format": "XYZ", "video_fps": "-30fps", "video_quality": "-1P", "language": 99})",
         R"({"record_end_dothing": 7})",
         {R"(video_format "XYZ")", R"(video_fps "-30fps")", R"(video_quality "-1P")", "language 99",
          "record_end_dothing 7"}},
        // A start key that the hot-key field cannot make, the pause key twice, and a colour that is none.
        {R"({"hotkeys": {"hotkey_start_or_stop_record": "Ctrl+Alt+Nope", "hotkey_pause": "F8",
            "hotkey_screenshot": "F8"}, "mouse_area_color": "notacolor"})",
         "{}",
         {R"(hotkeys/hotkey_start_or_stop_record "Ctrl+Alt+Nope")", R"(hotkeys/hotkey_screenshot "F8")",
          R"(mouse_area_color "notacolor")"}},
    };
    for (const stored_texts& texts : cases) {
        SCOPED_TRACE(texts.setting.toStdString());
        quelmo_app app;
        app.with_database(
            [&](record_db& database) { database.insert_record("admin", texts.setting, texts.auto_stop); });
        ASSERT_TRUE(app.start());
        const QPoint main_window = main_window_place(app);
        ASSERT_FALSE(main_window.isNull());
        const QJsonObject settings = app.stored_settings();
        EXPECT_EQ(settings["mouse_is_show"], true);
        EXPECT_EQ(settings["record_end_open_view"], true);
        EXPECT_EQ(settings["hotkeys"]["hotkey_start_or_stop_record"], "F7");
        EXPECT_EQ(settings["hotkeys"]["hotkey_pause"], "F8");
        // The auto-stop's own text likewise.
        EXPECT_EQ(settings["record_duration"], 60);
        EXPECT_EQ(settings["record_size"], 10);
        for (const auto& [name, text] : {std::pair{"setting", texts.setting}, {"timer_task", texts.auto_stop}}) {
            const QFileInfoList kept =
                QDir(app.data_folder()).entryInfoList({QString("record.db.unreadable-%1-*").arg(name)});
            ASSERT_EQ(kept.size(), 1) << name;
            EXPECT_EQ(support::read_file(kept[0].filePath()), text);
        }
        for (const QString& logged : texts.logged)
            EXPECT_TRUE(app.output().contains(logged)) << logged.toStdString();

        // The start and pause keys work, and nothing ends the recording before the user does.
        ASSERT_NO_FATAL_FAILURE(start_screen_recording(main_window));
        ASSERT_TRUE(app.wait_for_output("start video record"));
        // The bar takes the keys from when it shows, once the countdown is over; each press pauses or resumes.
        ASSERT_TRUE(support::wait_until([&] { return !app.windows().isEmpty(); })) << "no bar";
        for (int presses = 1; presses <= 2; ++presses) {
            support::xdotool({"key", "F8"});
            EXPECT_TRUE(
                support::wait_until([&] { return app.output().count("hotkey pause record") == presses; }, 90000));
        }
        support::run_events_for(3000);
        EXPECT_FALSE(app.output().contains("on stop record end"));
        EXPECT_TRUE(app.stop_by_key());
        EXPECT_EQ(app.quit(), 0);

        // It is recorded as the defaults ask.
        const QStringList files = app.stored_media().keys();
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].endsWith(".mp4")) << files[0].toStdString();
        const support::media file = support::read_media(files[0]);
        EXPECT_EQ(file.size, QSize(1920, 1080));
        EXPECT_GT(file.frame_times.size(), 24U);
    }
}

TEST(life_cycle, a_video_row_without_a_cover_gets_one_after_the_next_start)
{
    quelmo_app app;
    const QString video = app.record_folder() + "/video/20261229_120000.mp4";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(video).absolutePath()));
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=size=640x480:duration=2"}, video));
    // As a machine too busy for the cover leaves the row.
    app.with_database([&](record_db& database) {
        database.insert_media(video, R"({"cover": "", "duration": 2, "size": "16.1 KB", "type": 0})");
    });
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(support::wait_until([&] { return !app.stored_media()[video]["cover"].toString().isEmpty(); }));
    const QString cover = app.stored_media()[video]["cover"].toString();
    EXPECT_EQ(cover, app.record_folder() + "/cover/20261229_120000.mp4.png");
    EXPECT_EQ(QImage(cover).size(), QSize(640, 480));
    EXPECT_EQ(app.quit(), 0);
}

TEST(life_cycle, a_language_chosen_while_another_program_holds_the_database_is_stored)
{
    quelmo_app app;
    ASSERT_TRUE(app.start());
    const QPoint main_window = main_window_place(app);
    ASSERT_FALSE(main_window.isNull());
    const QString database = app.data_folder() + "/record.db";
    {
        const database_holder holder(database, 3000);
        ASSERT_TRUE(support::wait_until([&] { return holder.held(); }));
        ASSERT_NO_FATAL_FAILURE(choose_language(main_window, 1)); // Deutsch
        ASSERT_TRUE(app.wait_for_output("lang: 5"));
        EXPECT_TRUE(app.wait_for_output("the change waits for it"));
        ASSERT_TRUE(support::wait_until([&] { return holder.done(); }));
    }
    EXPECT_TRUE(support::wait_until([&] { return app.stored_settings()["language"] == language_german; }));

    // And at the end of the program.
    {
        const database_holder holder(database, 3000);
        ASSERT_TRUE(support::wait_until([&] { return holder.held(); }));
        ASSERT_NO_FATAL_FAILURE(choose_language(main_window, 3)); // Français
        ASSERT_TRUE(app.wait_for_output("lang: 4"));
        EXPECT_EQ(app.quit(), 0);
    }
    EXPECT_EQ(app.stored_settings()["language"], language_french);
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.output().contains("lang: 4"));
    EXPECT_EQ(app.quit(), 0);
}

/// The part of the screen where the window is the one on top, its frame included: a window that paints nothing, as
/// one that only takes input, is passed over.
QRegion part_on_top(platform::window_id window)
{
    platform::x11::connection& x = platform::x11::connection::gui();
    auto top_level = static_cast<xcb_window_t>(window);
    for (;;) {
        const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, top_level));
        if (!tree)
            return {};
        if (tree->parent == tree->root)
            break;
        top_level = tree->parent;
    }
    const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, x.root()));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    QRegion covered;
    // The server lists them lowest first.
    for (int at = xcb_query_tree_children_length(tree.get()) - 1; at >= 0; --at) {
        const auto attributes = x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x, children[at]));
        const auto geometry = x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, children[at]));
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const QRect rect(geometry->x, geometry->y, geometry->width, geometry->height);
        if (children[at] == top_level)
            return QRegion(rect) - covered;
        covered += rect;
    }
    return {};
}

/// A point of the orange button that a window of the program other than its main window shows, as a notice does,
/// where no other window lies over it: the page beneath may have orange of its own where the notice lies.
/// Every window without a heading bears the program's name, as the main window does; a notice is far narrower, and
/// far wider than the tray's icon, which is orange too.
std::optional<QPoint> notice_button(const quelmo_app& app)
{
    constexpr int notice_width_least = 200;
    constexpr int notice_width_most = 800;
    const QImage screen = support::grab_screen();
    for (const QString& window : app.windows()) {
        const QRect client = platform::window_client_rect(window.toUInt());
        if (client.width() < notice_width_least || client.width() >= notice_width_most)
            continue;
        const QRect area = client & screen.rect();
        const QRegion on_top = part_on_top(window.toUInt());
        for (int y = area.top(); y <= area.bottom(); y += 4) {
            for (int x = area.left(); x <= area.right(); x += 4) {
                if (support::similar(screen.pixelColor(x, y), support::accent, 8) && on_top.contains(QPoint(x, y)))
                    return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

bool shows_a_notice(const quelmo_app& app)
{
    return notice_button(app).has_value();
}

TEST(life_cycle, a_change_that_another_program_keeps_from_the_database_until_the_end_is_named_to_the_user)
{
    quelmo_app app;
    ASSERT_TRUE(app.start());
    const QPoint main_window = main_window_place(app);
    ASSERT_FALSE(main_window.isNull());
    const database_holder holder(app.data_folder() + "/record.db", 20000);
    ASSERT_TRUE(support::wait_until([&] { return holder.held(); }));
    ASSERT_NO_FATAL_FAILURE(choose_language(main_window, 1)); // Deutsch
    ASSERT_TRUE(app.wait_for_output("the change waits for it"));

    app.send_signal(SIGTERM);
    // While it waits for the file, the program says so, and then that the change is lost, and waits for the user.
    ASSERT_TRUE(support::wait_until([&] { return app.output().contains("changes are lost"); }));
    ASSERT_TRUE(support::wait_until([&] { return shows_a_notice(app); }));
    EXPECT_FALSE(holder.done());
    EXPECT_TRUE(app.is_running());
    support::xdotool({"key", "Return"});
    EXPECT_EQ(app.wait_for_exit(), 0);
}

TEST(life_cycle, a_second_start_gives_way_only_to_a_living_instance)
{
    quelmo_app first;
    quelmo_app second;
    ASSERT_TRUE(first.start());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.wait_for_exit(), 0);
    EXPECT_TRUE(second.output().contains("app is running!"));
    EXPECT_FALSE(QFile::exists(second.data_folder()));

    first.send_signal(SIGKILL);
    first.wait_for_exit();
    ASSERT_TRUE(second.start());
    EXPECT_FALSE(first.start()) << "the new instance did not take over the name";
}

/// Lets `second` start as another login of the user of `first` would: with the same home and its own runtime folder.
void prepare_another_login(const quelmo_app& first, quelmo_app& second, const QTemporaryDir& runtime)
{
    const QString home = QDir::cleanPath(first.data_folder() + "/../../..");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    second.set_environment("HOME", home);
    second.set_environment("XDG_CACHE_HOME", home + "/.cache");
    second.set_environment("XDG_RUNTIME_DIR", runtime.path());
}

/// Another login, `su`, a timer or a HOME shared between machines start the program with a runtime folder of their
/// own, where no instance answers. The instance that runs keeps the data folder, with its recording under way, the
/// note of it and the library: the new start says why it does not run, and runs once that instance has crashed.
TEST(life_cycle, a_start_of_another_login_on_the_same_home_says_why_it_does_not_run)
{
    quelmo_app first;
    quelmo_app second;
    QTemporaryDir runtime;
    prepare_another_login(first, second, runtime);
    ASSERT_TRUE(first.start());

    second.begin();
    ASSERT_TRUE(second.wait_for_output("app is running in another session"));
    ASSERT_TRUE(support::wait_until([&] { return !second.windows("Quelmo").isEmpty(); }));
    EXPECT_FALSE(second.output().contains("dbpath:"));
    support::xdotool({"windowactivate", "--sync", second.windows("Quelmo").constFirst()});
    support::xdotool({"key", "Return"});
    EXPECT_EQ(second.wait_for_exit(), 0);
    EXPECT_TRUE(first.is_running());

    first.send_signal(SIGKILL);
    first.wait_for_exit();
    EXPECT_TRUE(second.start()) << "the lock of the data folder outlived the crash";
}

/// The lock is the data folder's own. What lies in the folder under the name of the lock file of earlier versions (a
/// link to a file of the user's, a folder, a file that only its owner may open, as a run as root leaves) neither lets
/// a second start in nor is changed.
TEST(life_cycle, a_start_of_another_login_is_held_off_whatever_lies_in_the_data_folder_under_a_locks_name)
{
    QTemporaryDir documents;
    const QString letter = documents.filePath("letter.txt");
    support::write_file(letter, "Dear Ann,\n");
    const struct {
        const char* kind;
        std::function<bool(const QString&)> make;
    } forms[] = {
        {"a link to a file of the user's", [&](const QString& lock) { return QFile::link(letter, lock); }},
        {"a folder", [](const QString& lock) { return QDir().mkdir(lock); }},
        {"a file that only its owner may open",
         [](const QString& lock) {
             support::write_file(lock, "");
             return QFile::setPermissions(lock, QFile::Permissions());
         }},
    };
    for (const auto& [kind, make] : forms) {
        quelmo_app first;
        quelmo_app second;
        QTemporaryDir runtime;
        prepare_another_login(first, second, runtime);
        const QString lock = first.data_folder() + "/running.lock";
        ASSERT_TRUE(QDir().mkpath(first.data_folder()) && make(lock)) << kind;
        const QFileInfo made(lock);
        ASSERT_TRUE(first.start()) << kind;

        second.begin();
        EXPECT_TRUE(second.wait_for_output("app is running in another session")) << kind;
        EXPECT_FALSE(second.output().contains("dbpath:")) << kind;
        second.send_signal(SIGTERM);
        second.wait_for_exit();
        EXPECT_EQ(first.quit(), 0) << kind;
        EXPECT_EQ(support::read_file(letter), "Dear Ann,\n") << kind;
        const QFileInfo left(lock);
        EXPECT_TRUE(left.exists() || left.isSymLink()) << kind;
        EXPECT_EQ(left.isSymLink(), made.isSymLink()) << kind;
        EXPECT_EQ(left.isDir(), made.isDir()) << kind;
    }
}

/// A start that cannot lock the data folder cannot tell a recording that another copy of the program is making from
/// one that a crash cut off: it leaves the file and its note to a start that locks the folder, and says why. A user
/// may open a folder that is not theirs to read (here: write and enter only), which root may always read; so the
/// program runs as another user.
TEST(life_cycle, a_start_that_cannot_lock_the_data_folder_leaves_the_last_recording_to_one_that_can_and_says_why)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "starting the program as another user needs root";
    constexpr uid_t other_user = 65534;
    quelmo_app app;
    const QString recording = app.record_folder() + "/video/20261231_120000.mp4";
    ASSERT_TRUE(QDir().mkpath(app.data_folder()) && QDir().mkpath(QFileInfo(recording).path()));
    ASSERT_TRUE(support::make_media({"-f", "lavfi", "-i", "testsrc=duration=2:size=160x120"}, recording));
    {
        QSettings note(app.data_folder() + "/recording.ini", QSettings::IniFormat);
        note.setValue("recording/unfinished_path", recording);
        note.setValue("recording/unfinished_type", 0);
        note.setValue("recording/unfinished_identity", platform::file_identity(recording));
    }
    const QByteArray recorded = support::read_file(recording);
    const QString home = QDir::cleanPath(app.data_folder() + "/../../..");
    // What the test reads as root, it may make as root.
    const auto give_home = [&] {
        return std::system(qPrintable(QString("chown -R %1:%1 '%2'").arg(other_user).arg(home))) == 0;
    };
    ASSERT_TRUE(give_home());
    // The other user enters the folders above the home, as long as the test runs.
    std::vector<std::pair<QString, QFile::Permissions>> above;
    for (QDir folder(home); folder.cdUp() && !folder.isRoot();)
        above.emplace_back(folder.path(), QFile::permissions(folder.path()));
    const auto restore = qScopeGuard([&] {
        for (const auto& [folder, permissions] : above)
            QFile::setPermissions(folder, permissions);
    });
    for (const auto& [folder, permissions] : above)
        ASSERT_TRUE(QFile::setPermissions(folder, permissions | QFile::ExeOther)) << qPrintable(folder);
    ASSERT_EQ(std::system(qPrintable(QString("chmod 0300 '%1' && xhost +local: >/dev/null").arg(app.data_folder()))),
              0);
    const QString program = home + "/as_other_user";
    // The start itself writes the seeded settings as root, so the home is given over again just before the program
    // runs: a file of another user's in its data folder would be set aside.
    support::write_file(program, QString("#!/bin/sh\nchown -R %1:%1 '%3' &&\n"
                                         "exec setpriv --reuid=%1 --regid=%1 --clear-groups '%2/Quelmo'\n")
                                     .arg(other_user)
                                     .arg(platform::program_folder(), home)
                                     .toUtf8());
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    ASSERT_TRUE(app.start(program));
    EXPECT_TRUE(app.output().contains("cannot be locked"));
    EXPECT_TRUE(support::wait_until([&] { return shows_a_notice(app); }));
    app.send_signal(SIGTERM);
    app.wait_for_exit();
    EXPECT_TRUE(
        QSettings(app.data_folder() + "/recording.ini", QSettings::IniFormat).contains("recording/unfinished_path"));
    EXPECT_EQ(support::read_file(recording), recorded);
    const auto take_home_back = [&] { return std::system(qPrintable(QString("chown -R 0:0 '%1'").arg(home))) == 0; };
    // The library is read as root, whose start would set aside a file of the other user's.
    ASSERT_TRUE(take_home_back());
    EXPECT_TRUE(app.stored_media().isEmpty());

    // Once the folder may be read, the next start locks it.
    ASSERT_TRUE(QFile::setPermissions(app.data_folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(give_home());
    ASSERT_TRUE(app.start(program));
    EXPECT_FALSE(app.output().contains("cannot be locked"));
    EXPECT_TRUE(support::wait_until([&] {
        return !QSettings(app.data_folder() + "/recording.ini", QSettings::IniFormat)
                    .contains("recording/unfinished_path");
    }));
    EXPECT_EQ(app.quit(), 0);
    ASSERT_TRUE(take_home_back());
    EXPECT_TRUE(app.stored_media().contains(recording));
}

/// A library on a read-only mount opens, and keeps nothing: the start says so once.
TEST(life_cycle, a_database_that_cannot_be_written_is_named_to_the_user_at_the_start)
{
    quelmo_app app;
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(shows_a_notice(app));
    ASSERT_EQ(app.quit(), 0);
    const QByteArray path = QFile::encodeName(app.data_folder() + "/record.db");
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no right to mount a file system here";
    const auto unmount = qScopeGuard([&] { umount2(path.constData(), MNT_DETACH); });
    ASSERT_EQ(mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);

    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.wait_for_output("cannot write"));
    EXPECT_TRUE(support::wait_until([&] { return shows_a_notice(app); }));
    EXPECT_EQ(app.quit(), 0);
}

/// The files that the program keeps in its folders may be links to the user's files, pipes or folders: none is
/// opened, and so none holds up the start or is written through.
TEST(life_cycle, stored_files_that_are_not_plain_files_of_the_users_are_set_aside_and_the_start_goes_on)
{
    const auto link = [](const QString& path, const QString& users) { return QFile::link(users, path); };
    const auto pipe = [](const QString& path, const QString&) {
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto folder = [](const QString& path, const QString&) { return QDir().mkpath(path); };
    const std::pair<const char*, std::function<bool(const QString&, const QString&)>> kinds[] = {
        {"links", link}, {"pipes", pipe}, {"folders", folder}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        quelmo_app app;
        ASSERT_TRUE(QDir().mkpath(app.data_folder()) && QDir().mkpath(app.record_folder()));
        const QString users = QDir(app.data_folder()).absoluteFilePath("../../../notes.txt");
        const QByteArray words = "[General]\nmine=the user's words\n";
        support::write_file(users, words);
        const QStringList stored{app.data_folder() + "/recording.ini",    app.data_folder() + "/version.ini",
                                 app.data_folder() + "/config.ini",       app.data_folder() + "/record.db",
                                 app.record_folder() + "/deployment.ini", app.record_folder() + "/ga.ini"};
        for (const QString& path : stored)
            ASSERT_TRUE(make(path, users)) << path.toStdString();

        ASSERT_TRUE(app.start()) << "the start was held up";
        for (const QString& path : stored) {
            EXPECT_TRUE(app.wait_for_output(path + " was not a file of this user's")) << path.toStdString();
            EXPECT_EQ(QDir(QFileInfo(path).path())
                          .entryList({QFileInfo(path).fileName() + ".set-aside-*"},
                                     QDir::AllEntries | QDir::System | QDir::Hidden)
                          .size(),
                      1)
                << path.toStdString();
        }
        ASSERT_TRUE(support::wait_until([&] { return shows_a_notice(app); }));
        // One notice tells of them all.
        support::click_at(*notice_button(app) + QPoint(4, 4));
        ASSERT_TRUE(support::wait_until([&] { return !shows_a_notice(app); }));
        // A recording notes itself in a file of the program's own.
        ASSERT_NO_FATAL_FAILURE(start_screen_recording(main_window_place(app)));
        ASSERT_TRUE(app.wait_for_output("start video record"));
        EXPECT_TRUE(app.stop_by_key());
        EXPECT_EQ(app.quit(), 0);
        EXPECT_EQ(support::read_file(users), words);
        EXPECT_EQ(app.stored_media().size(), 1);

        // Said once: the next start finds the program's own files.
        ASSERT_TRUE(app.start());
        support::run_events_for(3000);
        EXPECT_FALSE(app.output().contains("was not a file of this user's"));
        EXPECT_FALSE(shows_a_notice(app));
        EXPECT_EQ(app.quit(), 0);
        EXPECT_EQ(support::read_file(users), words);
    }
}

/// A music folder keeps its albums' covers in "cover"; another record folder's "cover" leads to the user's pictures.
TEST(life_cycle, a_record_folder_of_the_users_keeps_the_pictures_of_its_cover_folder)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a linked cover folder" : "a cover folder of the user's");
        quelmo_app app;
        const QString music = QDir(app.data_folder()).absoluteFilePath("../../../Music");
        const QString theirs = linked ? QDir(music).absoluteFilePath("../Pictures") : music + "/cover";
        QImage album(64, 64, QImage::Format_RGB32);
        album.fill(Qt::darkGreen);
        ASSERT_TRUE(QDir().mkpath(theirs) && album.save(theirs + "/folder.png"));
        support::write_file(theirs + "/.hidden.png", "hidden");
        support::write_file(theirs + "/song.mp4.png", "named as the program names its covers");
        if (linked) {
            ASSERT_TRUE(QDir().mkpath(music) && QFile::link(theirs, music + "/cover"));
        }
        QMap<QString, QByteArray> pictures;
        for (const QString& name : QDir(theirs).entryList(QDir::Files | QDir::Hidden))
            pictures[name] = support::read_file(theirs + "/" + name);
        ASSERT_EQ(pictures.size(), 3);
        const auto unchanged = [&] {
            for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
                if (support::read_file(theirs + "/" + picture.key()) != picture.value())
                    return false;
            }
            return true;
        };

        app.seed_settings({{"record_path", music}});
        for (int start = 0; start < 3; ++start) {
            ASSERT_TRUE(app.start());
            EXPECT_EQ(app.quit(), 0);
        }
        EXPECT_TRUE(unchanged());
        ASSERT_TRUE(app.start());
        ASSERT_NO_FATAL_FAILURE(start_screen_recording(main_window_place(app)));
        ASSERT_TRUE(app.wait_for_output("start video record"));
        EXPECT_TRUE(app.stop_by_key());
        const QStringList files = app.stored_media().keys();
        ASSERT_EQ(files.size(), 1);
        const QString cover = music + "/cover/" + QFileInfo(files[0]).fileName() + ".png";
        // Its own cover where the folder is the user's, and none where the link leads.
        if (!linked) {
            EXPECT_TRUE(support::wait_until([&] { return QFileInfo::exists(cover); }));
        }
        EXPECT_EQ(app.quit(), 0);
        ASSERT_TRUE(app.start());
        EXPECT_EQ(app.quit(), 0);
        EXPECT_TRUE(unchanged());
        EXPECT_EQ(QFileInfo::exists(cover), !linked);
        if (linked) {
            EXPECT_EQ(QDir(theirs).entryList(QDir::Files | QDir::Hidden).size(), pictures.size());
        }
    }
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
    const QPoint main_window = main_window_place(app);
    ASSERT_FALSE(main_window.isNull());
    ASSERT_NO_FATAL_FAILURE(start_screen_recording(main_window));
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

} // namespace
