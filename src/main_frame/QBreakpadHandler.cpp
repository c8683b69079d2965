/*
 * Installs a crash handler whose dump name is fixed in advance, and reports the outcome after a
 * crash. setDumpPath() must succeed before anything is caught; the destructor removes the handler,
 * whose lambda holds `this`.
 */
#include "main_frame/QBreakpadHandler.h"

#include "platform/base/crash_dump.h"
#include "platform/base/folders.h"

#include <QDir>
#include <QUuid>

QBreakpadHandler* QBreakpadHandler::instance()
{
    static QBreakpadHandler handler;
    return &handler;
}

QBreakpadHandler::~QBreakpadHandler()
{
    platform::remove_crash_handler();
}

void QBreakpadHandler::setDumpPath(const QString& path)
{
    // "dumps" becomes a folder inside the program folder, while an absolute path is used
    // unchanged.
    const QString folder = QDir::isRelativePath(path) ? QDir::cleanPath(platform::program_folder() + '/' + path) : path;
    if (!QDir().mkpath(folder)) {
        qWarning("Failed to set dump path which not exists: %s", qPrintable(folder));
        return;
    }

    const QString stem = folder + '/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Converted now, so that the crashed process only has to read finished bytes.
    m_dump_stem = stem.toLocal8Bit();
    platform::install_crash_handler(stem, platform::dump_name::plain,
                                    [this](const char* /*dump_path*/, bool written) { minidump_callback(written); });
}

void QBreakpadHandler::minidump_callback(bool written) const
{
    if (m_callback)
        m_callback();
    platform::print_after_crash({written ? "Succeed to write minidump" : "Failed to write minidump",
                                 ", dump path: ", m_dump_stem.constData(), "\n"});
}
