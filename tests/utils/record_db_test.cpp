#include "tests/support/files.h"
#include "tests/utils/database_fixture.h"

#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <thread>

#include <sys/mount.h>

namespace {

using record_db_test = database_fixture;

TEST_F(record_db_test, only_the_password_opens_the_file)
{
    const QStringList tables{"RECORD", "MEDIA", "RECORD_TASK_LIST"};
    EXPECT_EQ(connect().tables(), tables);
    EXPECT_FALSE(connect(platform::sqlcipher_driver_name, "000").isOpen());
    EXPECT_TRUE(connect("QSQLITE", {}).tables().isEmpty());
    EXPECT_FALSE(support::read_file(database_path).contains("RECORD"));
}

TEST_F(record_db_test, plain_sqlite_works_beside_the_cipher)
{
    database_path = folder.filePath("plain.db");
    EXPECT_TRUE(QSqlQuery(connect("QSQLITE", {})).exec("CREATE TABLE t (a)"));
    EXPECT_TRUE(support::read_file(database_path).startsWith("SQLite format 3"));
}

/// A file that opens and cannot be written loses every change: the start tells the user so.
TEST_F(record_db_test, a_file_on_a_read_only_mount_is_read_and_said_to_take_no_changes)
{
    EXPECT_TRUE(database.takes_changes());
    database.insert_media("/v/a.mp4", "1");
    database.close();
    EXPECT_FALSE(database.takes_changes());

    // A small disk of its own, so that the rest of the machine stays as it is.
    const QString mounted = folder.filePath("mounted");
    if (!support::mount_small_disk(mounted, 1024))
        GTEST_SKIP() << "no right to mount a file system here";
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(mounted).constData(), MNT_DETACH); });
    const QString path = mounted + "/record.db";
    ASSERT_TRUE(QFile::copy(database_path, path));
    ASSERT_TRUE(database.open(path));
    EXPECT_TRUE(database.takes_changes()) << "while it can be written";
    database.close();
    ASSERT_EQ(mount(nullptr, QFile::encodeName(mounted).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    ASSERT_TRUE(database.open(path));
    EXPECT_FALSE(database.takes_changes());
    QStringList paths;
    QStringList extends;
    EXPECT_TRUE(database.get_all_media(paths, extends));
    EXPECT_EQ(paths, QStringList{"/v/a.mp4"});
    database.close();
}

TEST_F(record_db_test, media_rows_keep_any_path_and_need_not_be_unique)
{
    const QString odd = "/v/it's \"ü\" :path ?; 😀.mp4";
    database.insert_media(odd, "1");
    database.insert_media("/v/b.mp4", {});
    database.insert_media(odd, "3");
    EXPECT_TRUE(database.rename_media(odd, odd + 'x'));
    EXPECT_TRUE(database.rename_media("/v/none", "/v/other"));

    QStringList paths{"stale"};
    QStringList extends;
    ASSERT_TRUE(database.open(database_path));
    EXPECT_TRUE(database.get_all_media(paths, extends));
    EXPECT_EQ(paths, QStringList({odd + 'x', "/v/b.mp4", odd + 'x'}));
    EXPECT_EQ(extends, QStringList({"1", "", "3"}));

    EXPECT_TRUE(database.delete_media(odd + 'x'));
    database.get_all_media(paths, extends);
    EXPECT_EQ(paths, QStringList{"/v/b.mp4"});
}

TEST_F(record_db_test, the_rows_are_not_read_while_the_file_is_held_or_changes_wait_for_it)
{
    database.insert_media("/v/a.mp4", "1");
    database.insert_media("/v/b.mp4", "2");
    QSqlDatabase other = connect();
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    QStringList paths;
    QStringList extends;
    for (const bool wait : {true, false})
        EXPECT_FALSE(database.get_all_media(paths, extends, wait)) << wait;
    EXPECT_TRUE(database.delete_media("/v/a.mp4"));
    ASSERT_TRUE(support::wait_until([&] { return database.has_waiting_writes(); }));
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));

    // Read before the change lands, the removed row would be back.
    ASSERT_TRUE(support::wait_until([&] { return !database.has_waiting_writes(); }));
    ASSERT_TRUE(database.get_all_media(paths, extends, false));
    EXPECT_EQ(paths, QStringList{"/v/b.mp4"});

    // Not waiting for one read leaves the busy wait of the others as it was: a short hold is waited out.
    std::atomic<bool> held{false};
    std::thread holder([&] {
        {
            QSqlDatabase brief = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, "brief");
            brief.setDatabaseName(database_path);
            held = brief.open({}, "731") && QSqlQuery(brief).exec("BEGIN EXCLUSIVE");
            QThread::msleep(200);
        }
        QSqlDatabase::removeDatabase("brief");
    });
    const auto join = qScopeGuard([&] { holder.join(); });
    ASSERT_TRUE(support::wait_until([&] { return held.load(); }));
    EXPECT_TRUE(database.get_all_media(paths, extends)) << "the read did not wait for the file";
}

TEST_F(record_db_test, tasks_are_kept_by_id)
{
    EXPECT_TRUE(database.insert_task("a", "1"));
    EXPECT_TRUE(database.insert_task("b", "2"));
    EXPECT_TRUE(database.insert_task("a", "again")) << "taken, and refused by the file";
    EXPECT_TRUE(database.task_exists("a"));
    EXPECT_TRUE(database.update_task("b", "changed"));
    EXPECT_TRUE(database.delete_task("a"));
    EXPECT_FALSE(database.task_exists("a"));
    EXPECT_TRUE(database.task_exists("b"));

    QMap<QString, QString> tasks;
    EXPECT_TRUE(database.get_tasks(tasks));
    EXPECT_EQ(tasks, (QMap<QString, QString>{{"b", "changed"}}));
    ASSERT_TRUE(database.insert_task("a", "1"));
    EXPECT_TRUE(database.insert_task("a", "again"));
    EXPECT_TRUE(database.get_tasks(tasks));
    EXPECT_EQ(tasks.value("a"), "1");
}

TEST_F(record_db_test, a_failed_read_is_not_an_empty_one)
{
    EXPECT_EQ(database.get_setting("admin"), QString());

    database.close();
    QStringList paths;
    QStringList extends;
    QMap<QString, QString> tasks;
    EXPECT_EQ(database.get_setting("admin"), std::nullopt);
    EXPECT_FALSE(database.get_all_media(paths, extends));
    EXPECT_FALSE(database.get_tasks(tasks));
}

} // namespace
