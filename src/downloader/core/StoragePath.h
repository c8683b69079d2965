#pragma once

#include <QObject>

/// Announces a change of the storage folder that the application's configuration store keeps.
class StoragePath : public QObject
{
    Q_OBJECT

public:
    static StoragePath* instance();

signals:
    void sStoragePathChanged(const QString& folder);

private:
    StoragePath() = default;
};

// General places of the application. Folders end with "/"; the hidden ones are created by the call.

QString app_data_dir();
QString app_db_dir();
QString app_db_file();
QString app_cache_dir();
QString app_temp_dir();
QString app_vesk_dir();
QString movies_dir();
QString player_url();

/// Like snapshot_file_path(), but beside the data folder.
QString app_snapshot_file_path(const QString& url);

QString app_last_add_file_dir();
void set_app_last_add_file_dir(const QString& folder);

QString default_app_storage_path();
void set_app_storage_path(const QString& folder);
/// A stored folder that is unset or unusable is first replaced by the default.
QString app_storage_path();

/// The code in the language file. Empty stands for English, here and below.
QString app_language_code();

/// Without a code: the language file's, or the system's when there is no file. With a code: writes and returns it.
QString app_language(const QString& code = {});
