/*
 * Checks the helpers that guard files, read deployment settings and run programs, against a real
 * file system and real child processes. Most tests work in a temporary folder, while the
 * deployment tests write to the paths that the program itself reads, so they undo mounts and files
 * through scope guards that also run when an assertion leaves early. State that belongs to the
 * whole process, such as the umask and the listener for files set aside, is put back the same way.
 * Where a process has to die, the test lets it happen in a death test's child and reads the
 * outcome from disk.
 */
#include "platform/base/child_process.h"
#include "platform/base/deployment.h"
#include "platform/base/folders.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using ending = program_result::ending;

namespace {

// Uses lstat, so a link gives its own mode and not that of its target. The mask drops the file
// type bits and keeps the permissions with the setuid, setgid and sticky bits. Nothing at the path
// gives -1, which equals no real mode.
int mode_of(const QString& path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace

TEST(make_private_file, the_file_is_the_users_alone_from_its_first_moment_through_what_rewrites_it)
{
    const QTemporaryDir folder;
    // With this umask an ordinary new file gets 0666 without 022, which is 0644, so a 0600 below
    // cannot come from the environment. The umask belongs to the whole process and would carry
    // over into later tests without the guard.
    const mode_t was = umask(022);
    const auto restore = qScopeGuard([was] { umask(was); });

    // QSettings writes a new file beside the old and puts it in its place, with the old one's rights.
    const QString settings = folder.filePath("settings.ini");
    ASSERT_TRUE(make_private_file(settings));
    EXPECT_EQ(mode_of(settings), 0600);
    EXPECT_EQ(QFileInfo(settings).size(), 0);
    {
        // The inner scope ends the settings object before the mode is read, so the check sees the
        // file that the rewriting left behind.
        QSettings file(settings, QSettings::IniFormat);
        file.setValue("key", "value");
        file.sync();
        ASSERT_EQ(file.status(), QSettings::NoError);
    }
    EXPECT_EQ(mode_of(settings), 0600);
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value("key").toString(), "value");

    // An older version's file is closed and keeps what it holds.
    const QString old = folder.filePath("old.db");
    support::write_file(old, "content");
    // Makes sure of the starting point: only if the file begins at 0644 does the 0600 afterwards
    // show that an existing file was closed.
    ASSERT_EQ(mode_of(old), 0644);
    EXPECT_TRUE(make_private_file(old));
    EXPECT_EQ(mode_of(old), 0600);
    EXPECT_EQ(support::read_file(old), "content");

    // Neither what a link leads to nor a pipe is touched, and a pipe does not hold it up.
    const QString target = folder.filePath("elsewhere.txt");
    support::write_file(target, "theirs");
    const QString link = folder.filePath("link.db");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(make_private_file(link));
    EXPECT_EQ(mode_of(target), 0644);
    const QString pipe = folder.filePath("pipe.db");
    // Opening a pipe for reading or writing normally blocks until the other end is opened too, so
    // a plain open here would hang the test. Mode 0644 passes the umask of 022 unchanged, which
    // makes it the value to compare with afterwards.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    EXPECT_FALSE(make_private_file(pipe));
    EXPECT_EQ(mode_of(pipe), 0644);

    // A missing parent folder is a failure, and it is not created on the way.
    EXPECT_FALSE(make_private_file(folder.filePath("missing/settings.ini")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
}

TEST(file_identity, tells_a_file_from_one_that_took_its_name_and_follows_no_link)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("recording.mp4");
    support::write_file(path, "made");
    const QString made = file_identity(path);
    ASSERT_FALSE(made.isEmpty());
    support::write_file(path, "written on"); // the same file
    EXPECT_EQ(file_identity(path), made);

    const QString other = folder.filePath("other");
    // Both files exist at once before the rename, so they are sure to have different inodes.
    // Removing the first and then making the second could give the same inode number back. The
    // content is equal, so only the file itself can make the difference.
    support::write_file(other, "made");
    ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_NE(file_identity(path), made);

    ASSERT_TRUE(QFile::remove(path));
    // Nothing at the path, a link and a folder all give the empty identity, so a caller has to
    // test for empty before comparing two identities: two empty ones are equal without naming the
    // same file.
    EXPECT_EQ(file_identity(path), QString());
    support::write_file(other, "made");
    ASSERT_TRUE(QFile::link(other, path));
    EXPECT_EQ(file_identity(path), QString());
    EXPECT_EQ(file_identity(folder.path()), QString());

    // A hard link is a name of a file that may lie anywhere on the disk: neither name tells what it is.
    ASSERT_TRUE(QFile::remove(path));
    // The second name raises the file's link count to two, and from then on even the name that was
    // there first gets no identity.
    ASSERT_EQ(link(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(file_identity(path), QString());
    EXPECT_EQ(file_identity(other), QString());
}

TEST(held_lock, one_holds_it_at_a_time_and_its_end_lets_go_also_while_a_child_that_it_started_runs)
{
    QTemporaryDir folder;
    QProcess child;
    {
        // The lock lives in this inner scope, so it ends at the brace while the child, started
        // during its life, still sleeps. A child that had inherited the lock's descriptor could
        // keep it held, and the attempt after the brace would find it taken.
        const held_lock first(folder.path());
        ASSERT_EQ(first.result(), held_lock::state::held);
        // This second attempt comes from the same process, so a lock that is counted per process,
        // as fcntl's classic record locks are, would wrongly let it through.
        EXPECT_EQ(held_lock(folder.path()).result(), held_lock::state::taken);
        child.start("sleep", {"30"});
        ASSERT_TRUE(child.waitForStarted());
    }
    EXPECT_EQ(held_lock(folder.path()).result(), held_lock::state::held);
    child.kill();
    child.waitForFinished();

    const QString file = folder.filePath("running.lock");
    support::write_file(file, "");
    // A path that is not a folder, or does not exist, is told apart from a lock that somebody else
    // holds, and no folder is made for it.
    EXPECT_EQ(held_lock(file).result(), held_lock::state::failed);
    EXPECT_EQ(held_lock(folder.filePath("no/such/folder")).result(), held_lock::state::failed);
    EXPECT_FALSE(QFile::exists(folder.filePath("no")));
}

TEST(deployment, reads_the_per_user_file)
{
    // With no file written yet, an address is empty and a value is the caller's fallback.
    EXPECT_EQ(deployment::address("service"), "");
    EXPECT_EQ(deployment::value("list", "fallback"), "fallback");

    // Each entry shows one rule: the address loses its trailing slash, a list comes back as
    // written, a key that is present but empty gives the empty text and not the fallback, and a
    // switch is read without regard to the capital in "On".
    support::write_file(deployment::user_file(), "service=https://example.com/api/\nlist=a,b\nempty=\nswitch=On\n");
    EXPECT_EQ(deployment::address("service"), "https://example.com/api");
    EXPECT_EQ(deployment::value("list", "fallback"), "a,b");
    EXPECT_EQ(deployment::value("empty", "fallback"), "");
    EXPECT_TRUE(deployment::flag("switch"));
    EXPECT_FALSE(deployment::flag("absent"));
}

TEST(deployment, the_systems_file_overrides_the_program_folders_and_the_users_overrides_both)
{
    const QTemporaryDir changes;
    const QString program_file = program_folder() + "/deployment.ini";
    if (!support::lay_over("/etc", changes.filePath("etc")) ||
        !support::lay_over(program_folder(), changes.filePath("program")))
        GTEST_SKIP() << "no right to mount a file system here";
    // MNT_DETACH takes a mount out of the tree at once, even while something still has a file open
    // on it. The user's file lies outside both mounts and has to be removed by itself.
    const auto undo = qScopeGuard([] {
        for (const QString& folder : {QString("/etc"), program_folder()})
            umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        QFile::remove(deployment::user_file());
    });

    // Each key is named after the file that should win. The key from_user stands in all three
    // files with a different value, so reading "user" proves the whole order, while from_system
    // stands in two and from_program in one.
    support::write_file(program_file, "from_program=program\nfrom_system=program\nfrom_user=program\n");
    support::write_file(deployment::system_file(), "from_system=system\nfrom_user=system\n");
    support::write_file(deployment::user_file(), "from_user=user\n");
    EXPECT_EQ(deployment::system_file(), "/etc/quelmo/deployment.ini");
    EXPECT_EQ(deployment::value("from_program"), "program");
    EXPECT_EQ(deployment::value("from_system"), "system");
    EXPECT_EQ(deployment::value("from_user"), "user");
}

/// What lies at the path of a stored file, and whether it is the user's file that claiming leaves in use.
struct lying_there {
    // Becomes part of the stored file's name as well as of the failure trace, so it must be unique
    // and usable in a file name: "a pipe" gives "stored a pipe.ini".
    const char* name;
    // Puts the thing at the path. It also gets the user's file, so that a link can lead to it and
    // show whether claiming writes through.
    std::function<void(const QString& path, const QString& users_file)> make;
    bool kept; ///< a regular file of the user's, which stays in use
};

TEST(claim_stored_file, sets_aside_untouched_what_is_not_a_regular_file_of_the_users_and_says_so)
{
    QTemporaryDir folder;
    const QString users_file = folder.filePath("holiday.txt");
    std::vector<lying_there> cases = {
        {"a link", [](const QString& path, const QString& users) { ASSERT_TRUE(QFile::link(users, path)); }, false},
        {"a link that leads nowhere",
         [](const QString& path, const QString&) { ASSERT_TRUE(QFile::link("/nowhere/at/all", path)); }, false},
        {"a pipe",
         [](const QString& path, const QString&) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         false},
        {"a folder",
         [](const QString& path, const QString&) {
             // The file inside keeps the folder from being empty, so a plain rmdir could not clear
             // the path.
             ASSERT_TRUE(QDir().mkpath(path));
             support::write_file(path + "/inside", "inside");
         },
         false},
        {"the user's own file", [](const QString& path, const QString&) { support::write_file(path, "[a]\nb=1\n"); },
         true},
    };
    // Another user's file, as a run as root leaves one.
    if (geteuid() == 0) {
        // Giving a file to another owner takes root's rights, so the case is added only then.
        cases.push_back({"another user's file",
                         [](const QString& path, const QString&) {
                             support::write_file(path, "root's");
                             ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
                         },
                         false});
    }
    QList<std::pair<QString, QString>> told;
    // The listener writes to a local list by reference. The guard is declared after the list and
    // therefore runs before the list is destroyed, so no later notice can reach it.
    set_aside_notice([&](const QString& path, const QString& moved_to) { told.append({path, moved_to}); });
    const auto no_notice = qScopeGuard([] { set_aside_notice({}); });
    for (const lying_there& there : cases) {
        SCOPED_TRACE(there.name);
        told.clear();
        support::write_file(users_file, "the user's words");
        const QString path = folder.filePath(QString("stored %1.ini").arg(there.name));
        there.make(path, users_file);
        // lstat notes the inode of the thing itself, a link included, to find it again under its
        // new name.
        struct stat before = {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
        // A file that is kept must keep its words. In the other cases the path must afterwards
        // hold a new and empty file.
        const QByteArray content = there.kept ? support::read_file(path) : QByteArray();

        EXPECT_TRUE(claim_stored_file(path));
        EXPECT_TRUE(is_own_regular_file(path));
        EXPECT_EQ(mode_of(path), 0600);
        EXPECT_EQ(support::read_file(path), content);
        EXPECT_EQ(support::read_file(users_file), "the user's words");
        if (there.kept) {
            EXPECT_TRUE(told.isEmpty());
            continue;
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].first, path);
        // The same thing under its new name.
        struct stat after = {};
        ASSERT_EQ(lstat(QFile::encodeName(told[0].second).constData(), &after), 0);
        // An equal inode means that the thing was renamed: a copy, made while the first still
        // existed, would have another.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(QFileInfo(told[0].second).fileName().startsWith(QFileInfo(path).fileName() + ".set-aside-"));

        // Once is enough: the next claim finds the program's own file.
        told.clear();
        EXPECT_TRUE(claim_stored_file(path));
        EXPECT_TRUE(told.isEmpty());
    }

    // One set aside before anyone listens is told once someone does.
    set_aside_notice({});
    told.clear();
    const QString early = folder.filePath("early.ini");
    ASSERT_TRUE(QFile::link(users_file, early));
    EXPECT_TRUE(set_aside_foreign_file(early));
    EXPECT_FALSE(QFileInfo::exists(early)) << "only set aside, not made";
    // The waiting notice is delivered within this call, since nothing else happens before the list
    // is checked.
    set_aside_notice([&](const QString& path, const QString& moved_to) { told.append({path, moved_to}); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].first, early);
}

TEST(deployment, a_users_file_that_is_a_pipe_or_a_link_is_set_aside_and_holds_nothing_up)
{
    // The pattern ends in a star to catch the names that setting aside gives as well. QDir::System
    // is needed for the listing to include pipes and links that lead nowhere.
    const auto undo = qScopeGuard([] {
        for (const QString& entry :
             QDir(config_folder()).entryList({"deployment.ini*"}, QDir::AllEntries | QDir::System))
            QFile::remove(config_folder() + "/" + entry);
    });
    ASSERT_TRUE(QDir().mkpath(config_folder()));
    ASSERT_EQ(mkfifo(QFile::encodeName(deployment::user_file()).constData(), 0600), 0);
    // On its own thread, so that a read that hangs fails the test and is let go by a writer.
    auto answer = std::make_shared<std::atomic<int>>(0);
    // The thread is detached and may outlive the test if the read hangs, so it shares ownership of
    // the answer instead of pointing at a local. 0 means no answer yet, 1 the fallback and 2
    // something else.
    std::thread([answer] { *answer = deployment::value("key", "fallback") == "fallback" ? 1 : 2; }).detach();
    const bool answered = support::wait_until([&] { return *answer != 0; }, 5000);
    // Opening the writing end releases a reader stuck in its open, and closing it gives that
    // reader the end of the file. O_NONBLOCK keeps this open from waiting in its turn if no reader
    // is there.
    if (!answered)
        close(open(QFile::encodeName(deployment::user_file()).constData(), O_WRONLY | O_NONBLOCK));
    ASSERT_TRUE(answered) << "the read waited for the pipe";
    EXPECT_EQ(*answer, 1);
    EXPECT_FALSE(QFileInfo::exists(deployment::user_file()));

    const QString elsewhere = QDir::home().filePath("settings-of-mine.ini");
    support::write_file(elsewhere, "key=mine\n");
    // The name is free only because the pipe was set aside before. Following the link would give
    // "mine" instead of the fallback.
    ASSERT_TRUE(QFile::link(elsewhere, deployment::user_file()));
    EXPECT_EQ(deployment::value("key", "fallback"), "fallback");
    EXPECT_EQ(support::read_file(elsewhere), "key=mine\n");
    QFile::remove(elsewhere);
}

TEST(run_program, tells_the_endings_apart)
{
    // cat returns only at the end of its input, so the shell gets as far as exit 3 only if the
    // child is not left waiting for standard input.
    const program_result failed = run_program("/bin/sh", {"-c", "cat; echo out; echo err >&2; exit 3"});
    EXPECT_EQ(failed.exit_code, 3);
    EXPECT_EQ(failed.output, "out\n");
    EXPECT_EQ(failed.errors, "err\n");
    EXPECT_FALSE(failed.succeeded());

    EXPECT_TRUE(run_program("/bin/true", {}).succeeded());
    EXPECT_EQ(run_program("/no/such/program", {}).how, ending::not_started);
    EXPECT_EQ(run_program("/bin/sh", {"-c", "kill -KILL $$"}).how, ending::crashed);
}

TEST(run_program, kills_a_child_that_overruns_or_is_cancelled)
{
    qint64 child = 0;
    program_options options;
    // The process id is kept to look for the child afterwards. A killed child that nobody has
    // waited for stays in /proc as a zombie, so the missing entry shows that it was collected too.
    options.on_started = [&](qint64 pid) { child = pid; };
    options.timeout_ms = 100;
    EXPECT_EQ(run_program("/bin/sleep", {"600"}, options).how, ending::timed_out);
    EXPECT_FALSE(QFile::exists(QString("/proc/%1").arg(child)));

    options.timeout_ms = -1;
    options.is_cancelled = [] { return true; };
    EXPECT_EQ(run_program("/bin/sleep", {"600"}, options).how, ending::cancelled);
}

TEST(run_program, a_bound_child_ends_when_the_program_dies)
{
    const QString pid_file = QDir::home().filePath("child.pid");
    program_options options;
    options.ends_with_program = true;
    // This runs in the death test's child process, so the id goes through a file: its memory is
    // not shared with the test. _Exit skips destructors and exit handlers, so no tidy shutdown can
    // end the sleeping program.
    options.on_started = [&](qint64 pid) {
        support::write_file(pid_file, QByteArray::number(pid));
        std::_Exit(0);
    };
    EXPECT_EXIT(run_program("/bin/sleep", {"600"}, options), testing::ExitedWithCode(0), "");

    // A zombie's command line reads as empty, so the program counts as ended even if its new
    // parent has not collected it yet.
    const QString command_line = "/proc/" + support::read_file(pid_file) + "/cmdline";
    EXPECT_TRUE(support::wait_until([&] { return support::read_file(command_line).isEmpty(); }));
}
