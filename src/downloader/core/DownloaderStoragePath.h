#pragma once

#include <QObject>

/// Announces a change of the folder under which finished downloads are kept.
class DownloaderStoragePath : public QObject
{
    Q_OBJECT

public:
    static DownloaderStoragePath* instance();

signals:
    void sStoragePathChanged(const QString& folder);

private:
    DownloaderStoragePath() = default;
};

// The downloader's places. Folders end with "/" and are created by the call; files are not.

QString downloader_data_dir();
QString downloader_db_dir();
QString downloader_db_file();
QString downloader_cache_dir();
QString webengine_cookies_file();

/// Partial files, and subtitles until their media is finished.
QString downloading_dir();

/// The cache file of a thumbnail or a site icon. It ends in ".png" whatever it holds.
QString snapshot_file_path(const QString& url);

/// Makes the download folders under `folder`; stores and announces it when it is new.
void set_download_storage_path(const QString& folder);

/// The storage folder. One that is unset or unusable is first replaced by the folder that holds the user's videos.
QString download_storage_path();

/// The absolute path of a file in "download/audio" or "download/video" of the storage folder.
QString download_media_path(bool audio, const QString& fileName);

bool is_tiktok_url(const QString& text);
