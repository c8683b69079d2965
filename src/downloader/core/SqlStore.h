#pragma once

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

/// What the downloader's two SQLite files share: a connection, logged statements and the table `config`.
class SqlStore
{
public:
    bool prepare(QSqlQuery& query, const QString& sql) const;
    bool exec(QSqlQuery& query) const;

    /// Empty when the key has no row.
    QString configValue(const QString& key) const;
    void setConfigValue(const QString& key, const QString& value);

protected:
    /// How the lines begin that report a failure.
    struct LogTexts {
        const char* open;
        const char* prepare;
        const char* exec;
    };

    explicit SqlStore(LogTexts texts) : m_texts(texts) {}
    ~SqlStore() = default;

    void openConnection(const QString& name, const QString& path);

    /// Runs a statement with its "?" bound to `values`. The query is inactive after a failure, which is logged.
    QSqlQuery run(const QString& sql, const QVariantList& values = {}) const;

    int version() const;
    void setVersion(int version);

    QSqlDatabase m_connection;
    mutable QMutex m_mutex;

private:
    LogTexts m_texts;
};
