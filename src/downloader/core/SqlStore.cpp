/*
 * Opens a named SQLite connection and runs logged statements on it, with the key-value table
 * `config` on top. The config and version methods go through run(), which prepares, binds and
 * executes; a failure goes to the log, and the caller just gets a query without rows.
 */
#include "downloader/core/SqlStore.h"

#include "platform/base/deployment.h"
#include "platform/base/folders.h"

#include <QDebug>
#include <QSqlError>

namespace {

constexpr char versionKey[] = "dbversion";

} // namespace

void SqlStore::openConnection(const QString& name, const QString& path)
{
    m_connection = QSqlDatabase::addDatabase("QSQLITE", name);
    m_connection.setDatabaseName(path);
    // This driver ignores both: the files are plain SQLite.
    m_connection.setUserName("root");
    m_connection.setPassword(platform::deployment::value("downloader_db_password", "qvtm5831"));
    // It holds the user's downloads and cookies; SQLite gives its journals the same rights.
    if (!platform::claim_stored_file(path) || !m_connection.open())
        qWarning() << m_texts.open << path << m_connection.lastError();
}

bool SqlStore::prepare(QSqlQuery& query, const QString& sql) const
{
    if (query.prepare(sql))
        return true;
    qWarning() << m_texts.prepare << sql << "LastError:" << query.lastError();
    return false;
}

bool SqlStore::exec(QSqlQuery& query) const
{
    if (query.exec())
        return true;
    qWarning() << m_texts.exec << query.lastQuery() << "lastError:" << query.lastError();
    return false;
}

// Values are bound by position, so their order must follow the question marks.
QSqlQuery SqlStore::run(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(m_connection);
    if (!prepare(query, sql))
        return query;
    for (const QVariant& value : values)
        query.addBindValue(value);
    exec(query);
    return query;
}

QString SqlStore::configValue(const QString& key) const
{
    // A failed statement has no rows either, so it looks the same to the caller as a missing key.
    QSqlQuery query = run("SELECT value FROM config WHERE param = ?", {key});
    return query.next() ? query.value(0).toString() : QString();
}

void SqlStore::setConfigValue(const QString& key, const QString& value)
{
    // Held over both statements, so that two writers cannot both miss the key and insert it twice.
    // It is not recursive: the caller must not hold it already.
    const QMutexLocker lock(&m_mutex);
    const QString text = value.isNull() ? QString("") : value; // A null string would be bound as NULL.
    // A failed UPDATE reports -1, not 0, so no INSERT follows it.
    if (run("UPDATE config SET value = ? WHERE param = ?", {text, key}).numRowsAffected() == 0)
        run("INSERT INTO config (param, value) VALUES (?, ?)", {key, text});
}

int SqlStore::version() const
{
    // 0 when no version is stored.
    return configValue(versionKey).toInt();
}

void SqlStore::setVersion(int version)
{
    setConfigValue(versionKey, QString::number(version));
}
