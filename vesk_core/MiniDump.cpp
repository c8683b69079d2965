#include "vesk_core/MiniDump.h"

#include "platform/base/crash_dump.h"

#include <QDir>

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

void MiniDump::EnableAutoDump()
{
    const QString stem = QString("%1/dmp/%2_%3_").arg(QDir::currentPath(), m_appName, m_appVertion);
    platform::install_crash_handler(stem, platform::dump_name::dated, &MiniDump::ApplicationCrashHandler);
}

void MiniDump::ApplicationCrashHandler(const char* dump_path, bool /*written*/)
{
    platform::print_after_crash(
        {"I'm so sorry, but the program crashed.\r\ndump file path: ", dump_path, "\r\nYou can Email it to us.\n"});
}
