#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class QSqlDatabase;

/// The encrypted file record.db: the settings row, the media library and the scheduled tasks.
///
/// Every statement runs on a thread of its own, in the order in which it was asked for, on the one connection that
/// this thread holds: the interface never waits for the file while another program holds it. A write is put in that
/// line and answers at once whether the file takes changes (it is open); a caller that needs to know whether the
/// statement ran gives `done`, which is called later on the interface thread, while `context` lives. A write that
/// finds the file locked waits for it, with those after it, until it lands or close() gives it up.
///
/// A read with `done` answers the same way; it fails at once while another program holds the file. The reads that
/// answer at once are for the start-up, before any window is up, and for callers that try again and again (`wait`
/// false): they fail at once while writes wait for the file, and without `wait` while it is held, too.
class record_db
{
    Q_DECLARE_TR_FUNCTIONS(record_db)

public:
    /// Called on the interface thread with whether the statement ran.
    using written = std::function<void(bool ran)>;

    /// The MEDIA rows, oldest first, as two parallel lists.
    struct media_rows {
        QStringList paths;
        QStringList extends;
    };

    static record_db* instance();

    /// Opens the file ("record.db" in the current folder for an empty path) and creates the tables it lacks.
    /// A file that cannot be read is left as it is. Waits for the answer: it belongs to the start-up.
    bool open(const QString& path);
    /// Whether the file that open() opened takes changes; one that cannot be written is read all the same, and
    /// every change to it is lost.
    bool takes_changes() const { return m_open && m_takes_changes; }
    /// Waits a while for the writes that have not landed yet, then closes the file.
    void close();
    /// Whether writes wait for the file to be free.
    bool has_waiting_writes() const;
    /// Gives up the writes that wait for the file, and answers how many there were.
    int drop_waiting_writes();

    bool create_record_table();
    bool create_media_table();
    bool create_task_table();

    bool record_exists(const QString& user_id);
    bool insert_record(const QString& user_id, const QString& setting, const QString& timer_task);
    bool update_setting(const QString& user_id, const QString& json);
    /// Stores the settings text, making the row where there is none.
    bool store_setting(const QString& user_id, const QString& json);
    /// Keeps a stored text that could not be read (the settings, or the auto-stop's in "timer_task") in a file
    /// beside the database, where a person can find it and nothing overwrites it. Answers the file's path; empty
    /// when it could not be written.
    QString keep_unreadable_text(const QString& name, const QString& text) const;
    bool update_timer_task(const QString& user_id, const QString& json);
    /// An empty text when nothing is stored; no value when the database could not be read.
    std::optional<QString> get_setting(const QString& user_id, bool wait = true);
    std::optional<QString> get_timer_task(const QString& user_id, bool wait = true);

    /// Paths are not unique. register_media() in media_row.h builds the JSON text and calls this.
    void insert_media(const QString& path, const QString& extend);
    /// `done`, where given, is called on the interface thread while `context` (or the application) lives.
    bool rename_media(const QString& old_path, const QString& new_path, QObject* context = nullptr, written done = {});
    /// Gives the rows of the file that still have the EXTEND text `old_extend` the text `new_extend`.
    bool update_media(const QString& path, const QString& old_extend, const QString& new_extend,
                      QObject* context = nullptr, written done = {});
    bool delete_media(const QString& path, QObject* context = nullptr, written done = {});
    /// Fills two parallel lists, oldest row first. Fails while another program holds the file, and while changes
    /// wait for it, which the rows would lack.
    bool get_all_media(QStringList& paths, QStringList& extends, bool wait = true);
    /// Reads the rows after every change asked for before, and hands them to `done` on the interface thread while
    /// `context` lives; no value while another program holds the file.
    void read_media(QObject* context, std::function<void(std::optional<media_rows>)> done);

    /// Fills a map from task id to the task's JSON text.
    bool get_tasks(QMap<QString, QString>& tasks);
    bool insert_task(const QString& id, const QString& setting);
    bool update_task(const QString& id, const QString& setting);
    /// Inserts the task or replaces its setting.
    bool store_task(const QString& id, const QString& setting);
    bool delete_task(const QString& id);
    bool task_exists(const QString& id);

private:
    struct statement {
        QString text;
        std::vector<std::pair<QString, QString>> values;
        QString failure; ///< the log line when it does not run; a general one when empty
    };
    /// One piece of work for the thread. A write has `change`; anything else is `work`.
    struct job {
        std::optional<statement> change;
        written done;
        std::function<void(QSqlDatabase&)> work;
        std::function<void()> give_up; ///< for a read that the interface waits for: it fails behind a waiting write
    };

    record_db() = default;
    ~record_db();
    Q_DISABLE_COPY(record_db)

    /// Puts a statement that changes the file in line; false when the file is not open.
    bool write(statement change, QObject* context = nullptr, written done = {});
    bool write(const QString& text, std::initializer_list<std::pair<const char*, QString>> values = {});
    bool insert_logged(const QString& text, std::initializer_list<std::pair<const char*, QString>> values);
    bool create_logged_table(const QString& statement);

    /// Runs `read` on the thread and waits for its answer, or answers `failed` (see the class).
    template <typename T>
    T read_now(std::function<T(QSqlDatabase&)> read, T failed, bool wait);
    std::optional<QString> get_record_column(const QString& user_id, const QString& column, bool wait);

    void post(job work);
    /// The thread's body: runs the line in order until it is told to stop.
    void serve();
    /// Runs a write, trying again while the file is locked, until it lands, fails or is given up.
    void run_write(QSqlDatabase& database, const statement& change, const written& done);
    /// Hands `call` to the interface thread, where it runs while `context` lives.
    static void answer(const QPointer<QObject>& context, std::function<void()> call);
    void stop_thread();

    QString m_path;
    QString m_password;
    bool m_open = false;          ///< Interface thread only.
    int m_busy_wait_ms = 0;       ///< The thread only: the driver's busy time-out.
    bool m_takes_changes = false; ///< Set on the thread while open() waits for it.

    // Shared with the thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<job> m_line;
    bool m_locked = false;     ///< the write that runs waits for the file
    int m_writes = 0;          ///< writes in line or running
    unsigned m_generation = 0; ///< counts the times the waiting writes were given up
    bool m_stopping = false;
    bool m_ending = false; ///< the process ends
    std::thread m_thread;
};
