#include "downloader/core/Database.h"

#include "downloader/core/StoragePath.h"
#include "utils/download_constants.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr int schemaVersion = 2;
constexpr int cleanIntervalMs = 1000;

} // namespace

Database::Database() : SqlStore({"Open DataBase Failed:", "Database::prepare failed: ", "Database::exec sql Error: "})
{
    open(app_db_file());
    connect(&m_cleanTimer, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_cleanTimer.start(cleanIntervalMs);
}

Database* Database::instance()
{
    static auto* const database = new Database;
    return database;
}

void Database::open(const QString& path)
{
    openConnection(QSqlDatabase::defaultConnection, path);
    run(convert_store_sql::create_config);
    run(convert_store_sql::create_convert_history);
    if (version() >= schemaVersion)
        return;
    for (const char* statement : convert_store_sql::add_history_columns)
        run(statement);
    setVersion(schemaVersion);
}

void Database::deleteConvertHistoryItem(int id)
{
    {
        const QMutexLocker lock(&m_mutex);
        run("DELETE FROM convert_history WHERE id = ?", {id});
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::onCleanDeletedFilesTimeout()
{
    QVector<QPair<int, QString>> rows;
    for (QSqlQuery query = run("SELECT id, dest_path FROM convert_history"); query.next();)
        rows.append({query.value(0).toInt(), query.value(1).toString()});

    for (const auto& [id, path] : qAsConst(rows)) {
        if (QFile::exists(path))
            continue;
        deleteConvertHistoryItem(id);
        qDebug() << "File not exist. Auto delete record: file id" << id << path;
    }
}
