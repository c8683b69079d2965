#pragma once

#include <QObject>

class Database;

/// The settings of the application's configuration store. The first use opens the store.
class Config : public QObject
{
public:
    static Config* instance();

    /// There is nothing to prepare beyond what instance() does.
    void init() {}

    QString settingsStoragePath() const;
    void setSettingsStoragePath(const QString& folder);
    QString lastAddFileDir() const;
    void setLastAddFileDir(const QString& folder);

private:
    Config();

    Database* m_database;
};
