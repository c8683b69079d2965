#include "downloader/core/DownloaderConfig.h"

#include "downloader/core/DownloaderDataBase.h"
#include "utils/download_constants.h"

DownloaderConfig::DownloaderConfig() : m_database(DownloaderDataBase::instance()) {}

DownloaderConfig* DownloaderConfig::instance()
{
    static auto* const config = new DownloaderConfig;
    return config;
}

QString DownloaderConfig::settingsSubtitleFormat() const
{
    return default_subtitle_format;
}

void DownloaderConfig::setSettingsMaxDownloadTasks(int count)
{
    store("settings_max_download_tasks", count);
    emit sSettingMaxDownloadTasksChange(count);
}

QString DownloaderConfig::text(const char* key, const QString& whenEmpty) const
{
    const QString value = m_database->configValue(key);
    return value.isEmpty() ? whenEmpty : value;
}

int DownloaderConfig::number(const char* key, int whenZero) const
{
    const int value = text(key).toInt();
    return value == 0 ? whenZero : value;
}

bool DownloaderConfig::flag(const char* key) const
{
    return text(key) == "1";
}

void DownloaderConfig::store(const char* key, const QString& value)
{
    m_database->setConfigValue(key, value);
}

void DownloaderConfig::store(const char* key, int value)
{
    store(key, QString::number(value));
}
