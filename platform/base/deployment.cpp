#include "platform/base/deployment.h"

#include "platform/base/folders.h"

#include <QSettings>

namespace platform {
namespace {

constexpr char file_name[] = "/deployment.ini";

} // namespace

QString deployment::value(const QString& key, const QString& fallback)
{
    for (const QString& path : {user_file(), system_file(), program_folder() + file_name}) {
        // The user's own file is theirs alone; those of the system and the installation may be links that their
        // administrator made. None is read that is not a regular file: a pipe would hold the program up for ever.
        if ((path == user_file() && !set_aside_foreign_file(path)) || !is_regular_file(path))
            continue;
        QSettings file(path, QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        // QSettings takes a value with commas for a list.
        if (file.contains(key))
            return file.value(key).toStringList().join(',');
    }
    return fallback;
}

QString deployment::address(const QString& key)
{
    QString url = value(key).trimmed();
    while (url.endsWith('/'))
        url.chop(1);
    return url;
}

bool deployment::flag(const QString& key)
{
    return QStringList{"true", "on", "yes", "1"}.contains(value(key), Qt::CaseInsensitive);
}

QString deployment::user_file()
{
    return config_folder() + file_name;
}

QString deployment::system_file()
{
    return QString("/etc/quelmo") + file_name;
}

} // namespace platform
