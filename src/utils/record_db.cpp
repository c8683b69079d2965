#include "utils/record_db.h"

#include "platform/base/deployment.h"
#include "platform/base/folders.h"
#include "platform/sqlcipher/sqlcipher_driver.h"
#include "utils/file_utils.h"
#include "utils/glog_wrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <chrono>
#include <future>
#include <memory>

namespace {

constexpr char connection_name[] = "record_database";
// Every existing record.db is encrypted with this default: it can never change.
constexpr char default_password[] = "731";
constexpr char select_record[] = "SELECT * FROM RECORD WHERE user_id=:user_id";

// The pause between tries of a write that found the file locked, and how long close() waits for the writes that
// have not landed.
constexpr std::chrono::milliseconds retry_pause(250);
constexpr std::chrono::milliseconds close_wait(10000);
// How long a read that answers at once waits for the thread: longer than the busy time-out, which only a read for the
// start-up waits.
constexpr std::chrono::milliseconds read_now_limit(3000);

using bindings = std::vector<std::pair<QString, QString>>;

/// The tables, in the order in which they are made.
const std::pair<const char*, const char*> table_statements[] = {
    {"RECORD", "CREATE TABLE IF NOT EXISTS RECORD "
               "(USER_ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, TIMER_TASK TEXT, EXTEND TEXT)"},
    {"MEDIA", "CREATE TABLE IF NOT EXISTS MEDIA (ID INTEGER PRIMARY KEY AUTOINCREMENT, PATH TEXT, EXTEND TEXT)"},
    {"RECORD_TASK_LIST",
     "CREATE TABLE IF NOT EXISTS RECORD_TASK_LIST (ID TEXT PRIMARY KEY NOT NULL, SETTING TEXT, EXTEND TEXT)"},
};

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

/// The thread's statements find a locked file at once: a write tries again on its own, and so stays behind nothing
/// that waits. The driver's busy time-out, that a read for the start-up waits for a short hold with, is kept here.
int take_busy_wait(const QSqlDatabase& database)
{
    auto query = run(database, "PRAGMA busy_timeout");
    const int waited = query && query->next() ? query->value(0).toInt() : 0;
    run(database, "PRAGMA busy_timeout = 0");
    return waited;
}

/// While it lives, a statement that finds the file locked waits for it for up to `ms`.
class busy_wait
{
public:
    busy_wait(const QSqlDatabase& database, int ms) : m_database(database), m_on(ms > 0)
    {
        if (m_on)
            run(m_database, QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    }
    ~busy_wait()
    {
        if (m_on)
            run(m_database, "PRAGMA busy_timeout = 0");
    }
    Q_DISABLE_COPY(busy_wait)

private:
    const QSqlDatabase& m_database;
    bool m_on;
};

/// Whether the file takes changes: one is made and taken back. A file that can be read and not written opens all the
/// same, on a read-only mount or without the right to write it or its folder. While another program holds the file
/// it is taken to, as the changes then wait for it.
bool can_store_changes(const QSqlDatabase& database)
{
    bool locked = false;
    if (!run(database, "BEGIN IMMEDIATE", {}, &locked))
        return locked;
    // Only a change of a page opens the journal beside the file.
    const bool changed = run(database, "CREATE TABLE write_check (x)", {}, &locked) || locked;
    run(database, "ROLLBACK");
    return changed;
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
    m_path = path.isEmpty() ? "record.db" : path;
    m_password = platform::deployment::value("database_password", default_password);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = std::thread(&record_db::serve, this);

    // The connection belongs to the thread that uses it. The tables are made there at once, as far as the file lets.
    auto opened = std::make_shared<std::promise<std::optional<QStringList>>>();
    std::future<std::optional<QStringList>> made = opened->get_future();
    post({{},
          {},
          [this, opened](QSqlDatabase& database) {
              database = QSqlDatabase::addDatabase(platform::sqlcipher_driver_name, connection_name);
              database.setConnectOptions("UTF8");
              database.setDatabaseName(m_path);
              database.setPassword(m_password);
              // The settings name the user's files and accounts; SQLite gives its journals the same rights.
              if (!platform::claim_stored_file(m_path) || !database.open()) {
                  opened->set_value(std::nullopt);
                  return;
              }
              m_busy_wait_ms = take_busy_wait(database);
              m_takes_changes = can_store_changes(database);
              // The start-up waits out a short hold, as a read for it does.
              const busy_wait waiting(database, m_busy_wait_ms);
              const QStringList tables = database.tables();
              QStringList locked_out;
              for (const auto& [table, statement] : table_statements) {
                  if (tables.contains(table))
                      continue;
                  bool locked = false;
                  if (run(database, statement, {}, &locked)) {
                      LOG(INFO) << "database: table " << table << " is ready";
                  } else if (locked) {
                      locked_out << statement;
                  } else {
                      LOG(ERROR) << "database: could not create table " << table;
                      opened->set_value(std::nullopt);
                      return;
                  }
              }
              opened->set_value(locked_out);
          },
          {}});
    const std::optional<QStringList> waiting = made.get();
    if (!waiting)
        return false;
    m_open = true;
    // First in line, they wait for the file.
    for (const QString& statement : *waiting)
        write(statement);
    return true;
}

void record_db::close()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, close_wait, [this] { return m_writes == 0; });
    }
    drop_waiting_writes();
    stop_thread();
    m_open = false;
}

void record_db::stop_thread()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool record_db::create_record_table()
{
    return create_logged_table(table_statements[0].second);
}

bool record_db::create_media_table()
{
    return create_logged_table(table_statements[1].second);
}

bool record_db::create_task_table()
{
    return write(table_statements[2].second);
}

bool record_db::create_logged_table(const QString& statement)
{
    const QString table = statement.section(' ', 5, 5);
    const bool taken = write({statement, {}, "database: could not create table " + table});
    if (!taken)
        LOG(ERROR) << "database: could not create table " << table;
    return taken;
}

bool record_db::record_exists(const QString& user_id)
{
    return read_now<bool>(
        [user_id](QSqlDatabase& database) {
            return has_row(database, select_record, {{":user_id", user_id}});
        },
        false, true);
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
    // Two statements, since this SQLite has no upsert; the line keeps them in order.
    return write("INSERT OR IGNORE INTO RECORD VALUES (:user_id,'','','')", {{":user_id", user_id}}) &&
           update_setting(user_id, json);
}

QString record_db::keep_unreadable_text(const QString& name, const QString& text) const
{
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss");
    const QString path =
        file_utils::unused_path(QFileInfo(m_path).absoluteFilePath() + ".unreadable-" + name + "-" + stamp + ".txt");
    platform::make_private_file(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        QFile::remove(path);
        return {};
    }
    return path;
}

bool record_db::update_timer_task(const QString& user_id, const QString& json)
{
    return write("update record set timer_task=:timer_task where user_id=:user_id ",
                 {{":timer_task", json}, {":user_id", user_id}});
}

std::optional<QString> record_db::get_setting(const QString& user_id, bool wait)
{
    return get_record_column(user_id, "setting", wait);
}

std::optional<QString> record_db::get_timer_task(const QString& user_id, bool wait)
{
    return get_record_column(user_id, "timer_task", wait);
}

std::optional<QString> record_db::get_record_column(const QString& user_id, const QString& column, bool wait)
{
    return read_now<std::optional<QString>>(
        [user_id, column](QSqlDatabase& database) -> std::optional<QString> {
            auto query = run(database, select_record, {{":user_id", user_id}});
            if (!query)
                return std::nullopt;
            return query->next() ? query->value(column).toString() : QString();
        },
        std::nullopt, wait);
}

void record_db::insert_media(const QString& path, const QString& extend)
{
    insert_logged("INSERT INTO MEDIA (PATH,EXTEND) VALUES (:path,:extend)", {{":path", path}, {":extend", extend}});
}

bool record_db::rename_media(const QString& old_path, const QString& new_path, QObject* context, written done)
{
    return write({"update media set path=:new_path where path=:old_path ",
                  {{":new_path", new_path}, {":old_path", old_path}},
                  {}},
                 context, std::move(done));
}

bool record_db::update_media(const QString& path, const QString& old_extend, const QString& new_extend,
                             QObject* context, written done)
{
    return write({"update media set extend=:new_extend where path=:path and extend=:old_extend",
                  {{":new_extend", new_extend}, {":path", path}, {":old_extend", old_extend}},
                  {}},
                 context, std::move(done));
}

bool record_db::delete_media(const QString& path, QObject* context, written done)
{
    return write({"delete from media where path = :path", {{":path", path}}, {}}, context, std::move(done));
}

namespace {

std::optional<record_db::media_rows> read_media_rows(QSqlDatabase& database)
{
    auto query = run(database, "SELECT * FROM MEDIA");
    if (!query)
        return std::nullopt;
    record_db::media_rows rows;
    while (query->next()) {
        rows.paths.append(query->value("path").toString());
        rows.extends.append(query->value("extend").toString());
    }
    return rows;
}

} // namespace

bool record_db::get_all_media(QStringList& paths, QStringList& extends, bool wait)
{
    paths.clear();
    extends.clear();
    std::optional<media_rows> rows = read_now<std::optional<media_rows>>(read_media_rows, std::nullopt, wait);
    if (!rows)
        return false;
    paths = std::move(rows->paths);
    extends = std::move(rows->extends);
    return true;
}

void record_db::read_media(QObject* context, std::function<void(std::optional<media_rows>)> done)
{
    const QPointer<QObject> receiver(context ? context : QCoreApplication::instance());
    if (!m_open) {
        answer(receiver, [done] { done(std::nullopt); });
        return;
    }
    post({{},
          {},
          [receiver, done](QSqlDatabase& database) {
              answer(receiver, [done, rows = read_media_rows(database)] { done(rows); });
          },
          {}});
}

bool record_db::get_tasks(QMap<QString, QString>& tasks)
{
    tasks.clear();
    std::optional<QMap<QString, QString>> rows = read_now<std::optional<QMap<QString, QString>>>(
        [](QSqlDatabase& database) -> std::optional<QMap<QString, QString>> {
            auto query = run(database, "SELECT * FROM RECORD_TASK_LIST");
            if (!query)
                return std::nullopt;
            QMap<QString, QString> read;
            while (query->next())
                read.insert(query->value(0).toString(), query->value(1).toString());
            return read;
        },
        std::nullopt, true);
    if (!rows)
        return false;
    tasks = std::move(*rows);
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
    // As for the settings: a look-up first would miss a row that is still in line to be inserted.
    return write("INSERT OR IGNORE INTO RECORD_TASK_LIST VALUES (:uuid,'','')", {{":uuid", id}}) &&
           update_task(id, setting);
}

bool record_db::delete_task(const QString& id)
{
    return write("delete from RECORD_TASK_LIST where ID=:uuid", {{":uuid", id}});
}

bool record_db::task_exists(const QString& id)
{
    return read_now<bool>(
        [id](QSqlDatabase& database) {
            return has_row(database, "SELECT * FROM RECORD_TASK_LIST WHERE ID=:uuid", {{":uuid", id}});
        },
        false, true);
}

record_db::~record_db()
{
    // A thread that still runs when the process ends would end it with an abort. Nothing can be logged any more.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_line.clear();
        m_writes = 0;
        ++m_generation;
        m_ending = true;
    }
    stop_thread();
}

bool record_db::has_waiting_writes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_locked;
}

int record_db::drop_waiting_writes()
{
    std::vector<written> told;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_locked)
            return 0;
        // The write that waits (the thread answers for it), and those in line behind it; the reads still answer.
        for (auto each = m_line.begin(); each != m_line.end();) {
            if (!each->change) {
                ++each;
                continue;
            }
            told.push_back(std::move(each->done));
            each = m_line.erase(each);
            --m_writes;
        }
        ++m_generation;
    }
    m_wake.notify_all();
    for (const written& done : told) {
        if (done)
            done(false);
    }
    const int dropped = int(told.size()) + 1;
    LOG(ERROR) << "database: the file stayed locked, " << dropped << " changes are lost";
    return dropped;
}

bool record_db::write(const QString& text, std::initializer_list<std::pair<const char*, QString>> values)
{
    return write({text, {values.begin(), values.end()}, {}});
}

bool record_db::write(statement change, QObject* context, written done)
{
    const QPointer<QObject> receiver(context ? context : QCoreApplication::instance());
    written answered;
    if (done)
        answered = [receiver, done](bool ran) { answer(receiver, [done, ran] { done(ran); }); };
    if (!m_open) {
        if (answered)
            answered(false);
        return false;
    }
    post({std::move(change), std::move(answered), {}, {}});
    return true;
}

bool record_db::insert_logged(const QString& text, std::initializer_list<std::pair<const char*, QString>> values)
{
    const QString failure = "database: could not insert into " + text.section(' ', 2, 2);
    const bool taken = write({text, {values.begin(), values.end()}, failure});
    if (!taken)
        LOG(ERROR) << failure;
    return taken;
}

template <typename T>
T record_db::read_now(std::function<T(QSqlDatabase&)> read, T failed, bool wait)
{
    if (!m_open)
        return failed;
    {
        // Changes that wait would be missing from what is read, or a removed row be back.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_locked)
            return failed;
    }
    auto answered = std::make_shared<std::promise<T>>();
    std::future<T> result = answered->get_future();
    post({{},
          {},
          [this, answered, read = std::move(read), wait](QSqlDatabase& database) {
              const busy_wait waiting(database, wait ? m_busy_wait_ms : 0);
              answered->set_value(read(database));
          },
          [answered, failed] { answered->set_value(failed); }});
    if (result.wait_for(read_now_limit) != std::future_status::ready)
        return failed;
    return result.get();
}

void record_db::post(job work)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (work.change)
            ++m_writes;
        m_line.push_back(std::move(work));
    }
    m_wake.notify_all();
}

void record_db::serve()
{
    // Left behind at the process's end, when Qt's registry of connections may be gone already.
    auto* database = new QSqlDatabase;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_line.empty(); });
        if (m_line.empty())
            break;
        const job next = std::move(m_line.front());
        m_line.pop_front();
        lock.unlock();
        if (next.change)
            run_write(*database, *next.change, next.done);
        else
            next.work(*database);
        lock.lock();
        // The writes behind one that waited for the file wait, too, until they have landed.
        if (next.change && --m_writes == 0)
            m_locked = false;
        m_wake.notify_all();
    }
    const bool ending = m_ending;
    lock.unlock();
    if (ending)
        return;
    delete database;
    QSqlDatabase::removeDatabase(connection_name);
}

void record_db::run_write(QSqlDatabase& database, const statement& change, const written& done)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const unsigned generation = m_generation;
    bool ran = false;
    for (;;) {
        lock.unlock();
        bool locked = false;
        ran = bool(run(database, change.text, change.values, &locked));
        lock.lock();
        if (!locked)
            break;
        if (!m_locked)
            LOG(WARNING) << "database: the file is locked by another program, the change waits for it";
        m_locked = true;
        // What the interface waits for does not wait behind this.
        std::vector<std::function<void()>> given_up;
        for (auto each = m_line.begin(); each != m_line.end();) {
            if (!each->give_up) {
                ++each;
                continue;
            }
            given_up.push_back(std::move(each->give_up));
            each = m_line.erase(each);
        }
        for (const auto& give_up : given_up)
            give_up();
        m_wake.notify_all();
        if (m_wake.wait_for(lock, retry_pause, [&] { return m_generation != generation; }))
            break; // given up
    }
    const bool given_up = m_generation != generation;
    lock.unlock();
    if (!ran && !given_up)
        LOG(ERROR) << (change.failure.isEmpty() ? QString("database: a change could not be stored") : change.failure);
    if (done)
        done(ran);
}

void record_db::answer(const QPointer<QObject>& context, std::function<void()> call)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !context)
        return;
    QMetaObject::invokeMethod(
        application,
        [context, call = std::move(call)] {
            if (context)
                call();
        },
        Qt::QueuedConnection);
}
