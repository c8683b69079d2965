/*
 * Prepares a folder for crash dumps and installs the crash handler. The name and version are
 * copied into the file stem at that moment, so setting them later does not change that stem. After
 * a crash the callback only prints how the dump went.
 */
#include "vesk_core/MiniDump.h"

#include "platform/base/crash_dump.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryFile>

QString MiniDump::m_appName;
QString MiniDump::m_appVertion;

void MiniDump::setAppName(const QString& name)
{
    m_appName = name;
}

void MiniDump::setAppVersion(const QString& version)
{
    m_appVertion = version;
}

bool MiniDump::EnableAutoDump()
{
    // An absolute path keeps the dumps in place if the program changes its current folder later.
    const QString folder = QDir::currentPath() + "/dmp";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A folder that takes no file would only show at the crash.
    QTemporaryFile probe(folder + "/write-check-XXXXXX");
    const bool writable = probe.open();
    if (!writable)
        qWarning().noquote() << "crash dumps cannot be written to" << folder;
    const QString stem = QString("%1/%2_%3_").arg(folder, m_appName, m_appVertion);
    platform::install_crash_handler(stem, platform::dump_name::dated, &MiniDump::ApplicationCrashHandler);
    return writable;
}

// The heap may be damaged after a crash, so the text goes out as plain character pointers, without
// Qt strings.
void MiniDump::ApplicationCrashHandler(const char* dump_path, bool written)
{
    if (!written) {
        platform::print_after_crash({"I'm so sorry, but the program crashed, and no dump could be written.\n"});
        return;
    }
    platform::print_after_crash(
        {"I'm so sorry, but the program crashed.\r\ndump file path: ", dump_path, "\r\nYou can Email it to us.\n"});
}
