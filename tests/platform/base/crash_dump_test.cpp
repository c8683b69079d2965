/*
 * Crashes processes on purpose and reads what they leave on disk. Each crash runs inside a death
 * test, so the handler and the changed working folder stay in that child, while the temporary
 * folder is shared with the test, which then checks the dump. One further test runs a reporter
 * that never ends by itself and measures that waiting for it is bounded.
 */
#include "platform/base/crash_dump.h"
#include "tests/support/files.h"
#include "vesk_core/MiniDump.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {

using testing::KilledBySignal;

// The undefined-behaviour sanitizer would report the fault itself and exit, instead of letting the signal come.
__attribute__((no_sanitize("undefined"))) void fault()
{
    // Both the pointer and what it points to are volatile, so the compiler can neither foresee the
    // null nor drop the write.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

// The addition after the call and the volatile array keep the recursion from becoming a loop. At 1
// KiB or more a call, a stack of 8 MiB is used up after about 8000 calls.
int overflow_stack(int depth)
{
    volatile char frame[1024] = {};
    return depth < 0 ? 0 : overflow_stack(depth + 1) + frame[depth % 1024];
}

TEST(crash_dump, every_kind_of_crash_is_dumped_and_still_ends_the_process)
{
    const std::tuple<const char*, int, void (*)()> crashes[] = {
        {"abort", SIGABRT, [] { abort(); }},
        {"thread", SIGSEGV, [] { std::thread(fault).join(); }},
        {"overflow", SIGSEGV, [] { overflow_stack(0); }},
    };
    const QTemporaryDir folder;
    for (const auto& [name, number, crash] : crashes) {
        const auto run = [stem = folder.filePath(name), crash = crash] {
            platform::install_crash_handler(stem, platform::dump_name::plain, {});
            crash();
        };
        EXPECT_EXIT(run(), KilledBySignal(number), "") << name;
        const QByteArray dump = support::read_file(folder.filePath(name) + ".dmp");
        EXPECT_TRUE(dump.startsWith("signal: " + QByteArray::number(number)) && dump.contains("[stack]")) << name;
    }
}

TEST(crash_dump, a_reporter_that_hangs_is_ended)
{
    const QTemporaryDir folder;
    // exec replaces the shell with sleep, so there is one process to end and no child of it left
    // over.
    support::write_file(folder.filePath("reporter"), "#!/bin/sh\nexec sleep 100000\n");
    QFile::setPermissions(folder.filePath("reporter"), QFile::ReadOwner | QFile::ExeOwner);

    const QDateTime before = QDateTime::currentDateTime();
    platform::crash_reporter(folder.filePath("reporter")).run(200);
    EXPECT_GE(before.msecsTo(QDateTime::currentDateTime()), 200);
}

TEST(MiniDump, names_the_dump_after_the_program_and_the_local_time)
{
    const QTemporaryDir folder;
    const auto run = [&] {
        QDir::setCurrent(folder.path());
        MiniDump::setAppName("demo");
        MiniDump::setAppVersion("1.2.0");
        if (MiniDump::EnableAutoDump())
            fault();
    };
    // In POSIX notation the minus means east, so local time is 5 hours 30 minutes ahead of UTC. A
    // dump named in UTC would miss the expected time by 19800 seconds.
    qputenv("TZ", "XXX-5:30");
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    EXPECT_EXIT(run(), KilledBySignal(SIGSEGV), "dump file path: .*/dmp/demo_1.2.0_");

    const QStringList dumps = QDir(folder.filePath("dmp")).entryList(QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    // fromString takes the text as local time, in the zone set above.
    const qint64 named = QDateTime::fromString(dumps.first(), "'demo_1.2.0_'yyyyMMdd_hhmmss'.dmp'").toSecsSinceEpoch();
    // The dump takes its time from time(), which reads a coarser clock that may still show the second before.
    EXPECT_TRUE(named >= before - 1 && named <= QDateTime::currentSecsSinceEpoch());
}

} // namespace
