/*
 * Works out the application's folders and its language. The storage folder comes from Config and
 * gives way to a default under the movies folder when it is unset or unusable; a change is stored
 * first and then announced by the StoragePath signal. The language is kept in a small file in that
 * default folder, and the system's language counts only when the file cannot be opened.
 */
#include "downloader/core/StoragePath.h"

#include "downloader/core/Config.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/downloader_utils.h"
#include "platform/base/folders.h"
#include "vesk_core/files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace {

// The language file is matched by name, the system by its Qt language. A system language outside
// the table gives the empty code, as English does.
constexpr struct {
    const char* name;
    const char* code;
    QLocale::Language language;
} languages[] = {
    {"English", "", QLocale::English},     {"Italian", "it", QLocale::Italian},
    {"German", "de", QLocale::German},     {"French", "fr", QLocale::French},
    {"Polish", "pl", QLocale::Polish},     {"Portuguese", "pt", QLocale::Portuguese},
    {"Swedish", "sv", QLocale::Swedish},   {"Spanish", "es", QLocale::Spanish},
    {"Netherlands", "nl", QLocale::Dutch}, {"Japanese", "ja", QLocale::Japanese},
};

QString languageFile()
{
    return default_app_storage_path() + ".lan";
}

// No value means that the file cannot be opened, an empty one that it stands for English. "German"
// gives "de"; a line that is no name in the table, such as "de", is returned as it is.
std::optional<QString> storedLanguage()
{
    QFile file(languageFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString line = QString::fromUtf8(file.readLine());
    for (const auto& language : languages) {
        if (line.trimmed() == language.name)
            return language.code;
    }
    return line;
}

QString systemLanguage()
{
    for (const auto& language : languages) {
        if (QLocale::system().language() == language.language)
            return language.code;
    }
    return {};
}

// The final slash decides: "/a/b/" stays "/a/b/", while "/a/b" counts as a file and gives "/a/".
QString containingFolder(const QString& path)
{
    return downloader::with_trailing_slash(QFileInfo(path).absolutePath());
}

} // namespace

StoragePath* StoragePath::instance()
{
    static auto* const paths = new StoragePath;
    return paths;
}

QString app_data_dir()
{
    return platform::data_folder() + '/';
}

QString app_db_dir()
{
    return downloader_db_dir();
}

QString app_db_file()
{
    return app_db_dir() + ".vesk.db";
}

QString app_cache_dir()
{
    return downloader_cache_dir();
}

QString app_temp_dir()
{
    return check_and_makedir(app_data_dir() + ".10c5d0172/temp/");
}

QString app_vesk_dir()
{
    return check_and_makedir(app_data_dir() + ".vesk/");
}

QString movies_dir()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + '/';
}

QString player_url()
{
    return QUrl::fromLocalFile(platform::program_folder() + "/player/").toString();
}

QString app_snapshot_file_path(const QString& url)
{
    return check_and_makedir(app_data_dir() + "../.10c5d0172/5a869/58bb80/snapshot/") + md5(url) + ".png";
}

QString app_last_add_file_dir()
{
    return Config::instance()->lastAddFileDir();
}

void set_app_last_add_file_dir(const QString& folder)
{
    Config::instance()->setLastAddFileDir(folder);
}

QString default_app_storage_path()
{
    return movies_dir() + QCoreApplication::applicationName() + '/';
}

void set_app_storage_path(const QString& folder)
{
    if (folder == Config::instance()->settingsStoragePath())
        return;
    // Stored before the signal, so that a slot which reads the setting finds the new folder.
    Config::instance()->setSettingsStoragePath(folder);
    emit StoragePath::instance()->sStoragePathChanged(folder);
}

QString app_storage_path()
{
    const QString stored = Config::instance()->settingsStoragePath();
    if (!stored.isEmpty() && downloader::make_usable_folder(containingFolder(stored)))
        return containingFolder(stored);
    // Reading can therefore also write: the default is stored, and announced if it differs, from
    // within this call.
    const QString folder = containingFolder(default_app_storage_path());
    set_app_storage_path(folder);
    return folder;
}

QString app_language_code()
{
    return storedLanguage().value_or(QString());
}

QString app_language(const QString& code)
{
    if (code.isEmpty())
        return storedLanguage().value_or(systemLanguage());

    // The old file is replaced only by commit(), so a failed write keeps the former choice.
    // QSaveFile creates no folders: the default storage folder must exist.
    QSaveFile file(languageFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    // English is written as an empty file, because having no file would mean the system's
    // language.
    if (code != "en")
        file.write(code.toUtf8());
    return file.commit() ? code : QString();
}
