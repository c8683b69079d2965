/*
 * Builds the paths for the downloader's database, caches, partial files and finished media.
 * Private data hangs off the platform's data folder, while finished media goes under a storage
 * folder kept in DownloaderConfig. Reading that storage folder can also repair it: an unusable
 * setting is replaced through set_download_storage_path, which stores the new value and then emits
 * the change signal.
 */
#include "downloader/core/DownloaderStoragePath.h"

#include "downloader/core/DownloaderConfig.h"
#include "downloader/core/downloader_utils.h"
#include "platform/base/folders.h"
#include "platform/download_engine/scratch_folder.h"
#include "utils/file_utils.h"
#include "vesk_core/files.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr char videoFolder[] = "/download/video";
constexpr char audioFolder[] = "/download/audio";

QString hiddenFolder(const QString& name)
{
    return check_and_makedir(downloader_data_dir() + ".10c5d0172/" + name + '/');
}

} // namespace

// Allocated once and never deleted, so the object stays valid for late callers during shutdown.
DownloaderStoragePath* DownloaderStoragePath::instance()
{
    static auto* const paths = new DownloaderStoragePath;
    return paths;
}

QString downloader_data_dir()
{
    return check_and_makedir(platform::data_folder()) + '/';
}

QString downloader_db_dir()
{
    return hiddenFolder("dd03a29b/257bd3/ef764b");
}

QString downloader_db_file()
{
    return downloader_db_dir() + ".vesk_downloader.db";
}

QString downloader_cache_dir()
{
    return hiddenFolder("cache");
}

// Only composes the path; unlike its neighbours it creates no folder.
QString webengine_cookies_file()
{
    return platform::data_folder() + "/QtWebEngine/Default/Cookies";
}

QString downloading_dir()
{
    return check_and_makedir(platform::data_folder() + veskmobileutil::scratchSubfolder) + '/';
}

// The hash turns an address of any length or characters into a fixed-length file name, and the
// same address gives the same file again.
QString snapshot_file_path(const QString& url)
{
    return hiddenFolder("5a869/58bb80/snapshot") + md5(url) + ".png";
}

void set_download_storage_path(const QString& folder)
{
    file_utils::create_floder(folder + videoFolder);
    file_utils::create_floder(folder + audioFolder);

    DownloaderConfig* config = DownloaderConfig::instance();
    // Compares plain text, so "/a" and "/a/" count as different folders.
    if (folder == config->settingsStoragePath())
        return;
    // Stored before the signal, so a slot that asks for the storage path gets the new one.
    config->setSettingsStoragePath(folder);
    emit DownloaderStoragePath::instance()->sStoragePathChanged(folder);
}

QString download_storage_path()
{
    QString folder = DownloaderConfig::instance()->settingsStoragePath();
    if (!downloader::make_usable_folder(folder)) {
        // absolutePath() drops the last part: "/home/me/Videos" gives "/home/me".
        folder = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation)).absolutePath();
        set_download_storage_path(downloader::with_trailing_slash(folder));
    }
    return downloader::with_trailing_slash(folder);
}

QString download_media_path(bool audio, const QString& fileName)
{
    return QFileInfo(download_storage_path() + (audio ? audioFolder : videoFolder) + '/' + fileName).absoluteFilePath();
}

bool is_tiktok_url(const QString& text)
{
    return text.contains("tiktok.com");
}
