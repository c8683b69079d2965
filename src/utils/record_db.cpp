#include "utils/record_db.h"

#include "platform/base/deployment.h"
#include "platform/sqlcipher/sqlcipher_driver.h"
#include "utils/glog_wrapper.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr char connection_name[] = "record_database";
// Every existing record.db is encrypted with this default: it can never change.
constexpr char default_password[] = "731";
constexpr char select_record[] = "SELECT * FROM RECORD WHERE user_id=:user_id";

using bindings = std::initializer_list<std::pair<const char*, QString>>;

/// Runs a prepared statement; no value when it fails.
std::optional<QSqlQuery> run(const QSqlDatabase& database, const QString& statement, bindings values = {})
{
    if (!database.isOpen())
        return std::nullopt;

    QSqlQuery query(database);
    if (!query.prepare(statement))
        return std::nullopt;
    for (const auto& [placeholder, text] : values)
        query.bindValue(placeholder, text.isNull() ? QStringLiteral("") : text); // an empty text, never NULL
    if (!query.exec())
        return std::nullopt;
    return query;
}

bool write(const QSqlDatabase& database, const QString& statement, bindings values = {})
{
    return run(database, statement, values).has_value();
}

bool insert_logged(const QSqlDatabase& database, const QString& statement, bindings values)
{
    const bool inserted = write(database, statement, values);
    if (!inserted)
        LOG(ERROR) << "database: could not insert into " << statement.section(' ', 2, 2);
    return inserted;
}

bool has_row(const QSqlDatabase& database, const QString& statement, bindings values)
{
    auto query = run(database, statement, values);
    return query && query->next();
}

} // namespace

record_db* record_db::instance()
{
    static record_db database;
    return &database;
}

bool record_db::open(const QString& path)
{
    close();
    platform::register_sqlcipher_driver();
    m_database = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, connection_name);
    m_database.setConnectOptions("UTF8");
    m_database.setDatabaseName(path.isEmpty() ? "record.db" : path);
    m_database.setPassword(platform::deployment::value("database_password", default_password));
    if (!m_database.open())
        return false;

    const QStringList tables = m_database.tables();
    return (tables.contains("RECORD") || create_record_table()) && (tables.contains("MEDIA") || create_media_table()) &&
           (tables.contains("RECORD_TASK_LIST") || create_task_table());
}

void record_db::close()
{
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_name);
}

bool record_db::create_record_table()
{
    return create_logged_table("CREATE TABLE IF NOT EXISTS RECORD "
                               "(USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, TIMER_TASK TEXT, EXTEND TEXT)");
}

bool record_db::create_media_table()
{
    return create_logged_table(
        "CREATE TABLE IF NOT EXISTS MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)");
}

bool record_db::create_task_table()
{
    return write(
        m_database,
        "CREATE TABLE IF NOT EXISTS RECORD_TASK_LIST (ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, EXTEND TEXT)");
}

bool record_db::create_logged_table(const QString& statement)
{
    const bool created = write(m_database, statement);
    const QString table = statement.section(' ', 5, 5);
    if (created)
        LOG(INFO) << "database: table " << table << " is ready";
    else
        LOG(ERROR) << "database: could not create table " << table;
    return created;
}

bool record_db::record_exists(const QString& user_id)
{
    return has_row(m_database, select_record, {{":user_id", user_id}});
}

bool record_db::insert_record(const QString& user_id, const QString& setting, const QString& timer_task)
{
    return insert_logged(m_database, "INSERT INTO RECORD VALUES (:user_id,:setting,:timer_task,:extend)",
                         {{":user_id", user_id}, {":setting", setting}, {":timer_task", timer_task}, {":extend", ""}});
}

bool record_db::update_setting(const QString& user_id, const QString& json)
{
    return write(m_database, "update record set setting=:setting where user_id=:user_id ",
                 {{":setting", json}, {":user_id", user_id}});
}

bool record_db::update_timer_task(const QString& user_id, const QString& json)
{
    return write(m_database, "update record set timer_task=:timer_task where user_id=:user_id ",
                 {{":timer_task", json}, {":user_id", user_id}});
}

std::optional<QString> record_db::get_setting(const QString& user_id)
{
    return get_record_column(user_id, "setting");
}

std::optional<QString> record_db::get_timer_task(const QString& user_id)
{
    return get_record_column(user_id, "timer_task");
}

std::optional<QString> record_db::get_record_column(const QString& user_id, const QString& column)
{
    auto query = run(m_database, select_record, {{":user_id", user_id}});
    if (!query)
        return std::nullopt;
    return query->next() ? query->value(column).toString() : QString();
}

void record_db::insert_media(const QString& path, const QString& extend)
{
    insert_logged(m_database, "INSERT INTO MEDIA (PATH,EXTEND) VALUES (:path,:extend)",
                  {{":path", path}, {":extend", extend}});
}

bool record_db::rename_media(const QString& old_path, const QString& new_path)
{
    return write(m_database, "update media set path=:new_path where path=:old_path ",
                 {{":new_path", new_path}, {":old_path", old_path}});
}

bool record_db::delete_media(const QString& path)
{
    return write(m_database, "delete from media where path = :path", {{":path", path}});
}

bool record_db::get_all_media(QStringList& paths, QStringList& extends)
{
    paths.clear();
    extends.clear();
    auto query = run(m_database, "SELECT * FROM MEDIA");
    if (!query)
        return false;
    while (query->next()) {
        paths.append(query->value("path").toString());
        extends.append(query->value("extend").toString());
    }
    return true;
}

bool record_db::get_tasks(QMap<QString, QString>& tasks)
{
    tasks.clear();
    auto query = run(m_database, "SELECT * FROM RECORD_TASK_LIST");
    if (!query)
        return false;
    while (query->next())
        tasks.insert(query->value(0).toString(), query->value(1).toString());
    return true;
}

bool record_db::insert_task(const QString& id, const QString& setting)
{
    return write(m_database, "INSERT INTO RECORD_TASK_LIST  VALUES (:uuid,:setting,'')",
                 {{":uuid", id}, {":setting", setting}});
}

bool record_db::update_task(const QString& id, const QString& setting)
{
    return write(m_database, "update RECORD_TASK_LIST set SETTING=:setting where ID=:uuid ",
                 {{":uuid", id}, {":setting", setting}});
}

bool record_db::delete_task(const QString& id)
{
    return write(m_database, "delete from RECORD_TASK_LIST where ID=:uuid", {{":uuid", id}});
}

bool record_db::task_exists(const QString& id)
{
    return has_row(m_database, "SELECT * FROM RECORD_TASK_LIST WHERE ID=:uuid", {{":uuid", id}});
}
