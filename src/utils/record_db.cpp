#include "utils/record_db.h"

#include "platform/base/deployment.h"
#include "platform/sqlcipher/sqlcipher_driver.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>

namespace {

constexpr char connection_name[] = "record_database";
// Every existing record.db is encrypted with this default: it can never change.
constexpr char default_password[] = "731";
constexpr char select_record[] = "SELECT * FROM RECORD WHERE user_id=:user_id";

// The pause between tries of a write that found the file locked (each try has waited for the busy time-out
// already), and how long close() waits for such writes.
constexpr std::chrono::milliseconds retry_pause(500);
constexpr int close_wait_ms = 10000;
constexpr char retry_connection_name[] = "record_database_retry";

using bindings = std::vector<std::pair<QString, QString>>;

/// Whether a statement failed because another connection holds the file (SQLITE_BUSY or SQLITE_LOCKED).
bool is_locked(const QSqlError& error)
{
    return error.nativeErrorCode() == "5" || error.nativeErrorCode() == "6";
}

/// Runs a prepared statement; no value when it fails, and then `locked` tells whether the file was locked.
std::optional<QSqlQuery> run(const QSqlDatabase& database, const QString& statement, const bindings& values = {},
                             bool* locked = nullptr)
{
    if (!database.isOpen())
        return std::nullopt;

    QSqlQuery query(database);
    bool ran = query.prepare(statement);
    if (ran) {
        for (const auto& [placeholder, text] : values)
            query.bindValue(placeholder, text.isNull() ? QStringLiteral("") : text); // an empty text, never NULL
        ran = query.exec();
    }
    if (locked)
        *locked = !ran && is_locked(query.lastError());
    if (!ran)
        return std::nullopt;
    return query;
}

/// While it lives, a statement that finds the file locked fails at once instead of waiting for it.
class busy_wait_off
{
public:
    busy_wait_off(const QSqlDatabase& database, bool off) : m_database(database)
    {
        if (!off)
            return;
        auto query = run(m_database, "PRAGMA busy_timeout");
        if (query && query->next() && run(m_database, "PRAGMA busy_timeout = 0"))
            m_restored = query->value(0).toInt();
    }
    ~busy_wait_off()
    {
        if (m_restored)
            run(m_database, QStringLiteral("PRAGMA busy_timeout = %1").arg(*m_restored));
    }
    Q_DISABLE_COPY(busy_wait_off)

private:
    const QSqlDatabase& m_database;
    std::optional<int> m_restored;
};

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
    m_password = platform::deployment::value("database_password", default_password);
    m_database.setPassword(m_password);
    if (!m_database.open())
        return false;

    const QStringList tables = m_database.tables();
    return (tables.contains("RECORD") || create_record_table()) && (tables.contains("MEDIA") || create_media_table()) &&
           (tables.contains("RECORD_TASK_LIST") || create_task_table());
}

void record_db::close()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(close_wait_ms), [this] { return m_waiting.empty(); });
    }
    drop_waiting_writes();
    if (m_retrier.joinable())
        m_retrier.join();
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
        "CREATE TABLE IF NOT EXISTS RECORD_TASK_LIST (ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, EXTEND TEXT)");
}

bool record_db::create_logged_table(const QString& statement)
{
    const bool created = write(statement);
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
    return insert_logged("INSERT INTO RECORD VALUES (:user_id,:setting,:timer_task,:extend)",
                         {{":user_id", user_id}, {":setting", setting}, {":timer_task", timer_task}, {":extend", ""}});
}

bool record_db::update_setting(const QString& user_id, const QString& json)
{
    return write("update record set setting=:setting where user_id=:user_id ",
                 {{":setting", json}, {":user_id", user_id}});
}

bool record_db::store_setting(const QString& user_id, const QString& json)
{
    // Two statements, since this SQLite has no upsert; a write that waits keeps its place before the next.
    return write("INSERT OR IGNORE INTO RECORD VALUES (:user_id,'','','')", {{":user_id", user_id}}) &&
           update_setting(user_id, json);
}

QString record_db::keep_unreadable_text(const QString& name, const QString& text) const
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    const QString path = file_utils::unused_path(QFileInfo(m_database.databaseName()).absoluteFilePath() +
                                                 ".unreadable-" + name + "-" + stamp + ".txt");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return {};
    file_utils::make_private(path);
    return path;
}

bool record_db::update_timer_task(const QString& user_id, const QString& json)
{
    return write("update record set timer_task=:timer_task where user_id=:user_id ",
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
    insert_logged("INSERT INTO MEDIA (PATH,EXTEND) VALUES (:path,:extend)", {{":path", path}, {":extend", extend}});
}

bool record_db::rename_media(const QString& old_path, const QString& new_path)
{
    return write("update media set path=:new_path where path=:old_path ",
                 {{":new_path", new_path}, {":old_path", old_path}});
}

bool record_db::update_media(const QString& path, const QString& old_extend, const QString& new_extend)
{
    return write("update media set extend=:new_extend where path=:path and extend=:old_extend",
                 {{":new_extend", new_extend}, {":path", path}, {":old_extend", old_extend}});
}

bool record_db::delete_media(const QString& path)
{
    return write("delete from media where path = :path", {{":path", path}});
}

bool record_db::get_all_media(QStringList& paths, QStringList& extends, bool wait)
{
    paths.clear();
    extends.clear();
    // Changes that wait would be missing from the rows, or a removed row be back: they land first.
    if (has_waiting_writes())
        return false;
    const busy_wait_off busy_wait(m_database, !wait);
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
    return write("INSERT INTO RECORD_TASK_LIST  VALUES (:uuid,:setting,'')", {{":uuid", id}, {":setting", setting}});
}

bool record_db::update_task(const QString& id, const QString& setting)
{
    return write("update RECORD_TASK_LIST set SETTING=:setting where ID=:uuid ",
                 {{":uuid", id}, {":setting", setting}});
}

bool record_db::store_task(const QString& id, const QString& setting)
{
    // As for the settings: a look-up first would miss a row that is still waiting to be inserted.
    return write("INSERT OR IGNORE INTO RECORD_TASK_LIST VALUES (:uuid,'','')", {{":uuid", id}}) &&
           update_task(id, setting);
}

bool record_db::delete_task(const QString& id)
{
    return write("delete from RECORD_TASK_LIST where ID=:uuid", {{":uuid", id}});
}

bool record_db::task_exists(const QString& id)
{
    return has_row(m_database, "SELECT * FROM RECORD_TASK_LIST WHERE ID=:uuid", {{":uuid", id}});
}

record_db::~record_db()
{
    // A thread that still runs when the process ends would end it with an abort. Nothing can be logged any more.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting.clear();
        ++m_generation;
    }
    m_wake.notify_all();
    if (m_retrier.joinable())
        m_retrier.join();
}

bool record_db::has_waiting_writes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return !m_waiting.empty();
}

int record_db::drop_waiting_writes()
{
    std::size_t dropped = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        dropped = std::exchange(m_waiting, {}).size();
        ++m_generation;
    }
    m_wake.notify_all();
    if (dropped > 0)
        LOG(ERROR) << "database: the file stayed locked, " << dropped << " changes are lost";
    return static_cast<int>(dropped);
}

bool record_db::write(const QString& text, std::initializer_list<std::pair<const char*, QString>> values)
{
    if (!m_database.isOpen())
        return false;
    statement change{text, {values.begin(), values.end()}};
    {
        // Behind a waiting write, a change waits too, or it would land before it.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_waiting.empty()) {
            m_waiting.push_back(std::move(change));
            return true;
        }
    }

    bool locked = false;
    if (run(m_database, change.text, change.values, &locked))
        return true;
    if (!locked)
        return false;
    LOG(WARNING) << "database: the file is locked by another program, the change waits for it";
    wait_with(std::move(change));
    return true;
}

bool record_db::insert_logged(const QString& text, std::initializer_list<std::pair<const char*, QString>> values)
{
    const bool inserted = write(text, values);
    if (!inserted)
        LOG(ERROR) << "database: could not insert into " << text.section(' ', 2, 2);
    return inserted;
}

void record_db::wait_with(statement change)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.push_back(std::move(change));
    if (std::exchange(m_retrying, true))
        return;
    // The previous thread has ended, or is about to: it let go of m_retrying under the lock.
    if (m_retrier.joinable())
        m_retrier.join();
    m_retrier = std::thread(&record_db::retry_waiting, this, m_database.databaseName(), m_password);
}

void record_db::retry_waiting(const QString& path, const QString& password)
{
    // Tries are made here, so that the GUI thread never sleeps in the busy time-out for them.
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, retry_connection_name);
        database.setConnectOptions("UTF8");
        database.setDatabaseName(path);
        database.setPassword(password);
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_waiting.empty()) {
            const statement next = m_waiting.front();
            const unsigned generation = m_generation;
            lock.unlock();
            bool locked = !database.isOpen() && !database.open();
            const bool ran = !locked && run(database, next.text, next.values, &locked);
            lock.lock();
            if (locked) {
                m_wake.wait_for(lock, retry_pause, [&] { return m_generation != generation; });
                continue;
            }
            if (!ran)
                LOG(ERROR) << "database: a change that waited for the file could not be stored";
            // A queue that was given up meanwhile holds only writes that have not been tried.
            if (m_generation == generation)
                m_waiting.pop_front();
            m_wake.notify_all();
        }
        m_retrying = false;
        m_wake.notify_all();
    }
    QSqlDatabase::removeDatabase(retry_connection_name);
}
