#pragma once

#include "vesk_core/export.h"

#include <QString>

/// Crash dumps for a program that has no handler of its own.
class VESK_CORE_EXPORT MiniDump
{
public:
    MiniDump() = delete;

    static void setAppName(const QString& name);
    static void setAppVersion(const QString& version);

    /// From now on a crash writes dmp/NAME_VERSION_TIME.dmp below what is now the current folder, says so on standard
    /// error and ends the process. Makes the folder "dmp", open to its owner only, and answers whether a file can be
    /// written there. Set the name and the version first.
    static bool EnableAutoDump();

private:
    static void ApplicationCrashHandler(const char* dump_path, bool written);

    static QString m_appName;
    static QString m_appVertion;
};
