#include "downloader/core/Config.h"

#include "downloader/core/Database.h"

namespace {

constexpr char storagePathKey[] = "settings_storage_path";
constexpr char lastAddFileDirKey[] = "lastAddFileDir";

} // namespace

Config::Config() : m_database(Database::instance()) {}

Config* Config::instance()
{
    static auto* const config = new Config;
    return config;
}

QString Config::settingsStoragePath() const
{
    return m_database->configValue(storagePathKey);
}

void Config::setSettingsStoragePath(const QString& folder)
{
    m_database->setConfigValue(storagePathKey, folder);
}

QString Config::lastAddFileDir() const
{
    return m_database->configValue(lastAddFileDirKey);
}

void Config::setLastAddFileDir(const QString& folder)
{
    m_database->setConfigValue(lastAddFileDirKey, folder);
}
