#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

/// The encrypted file record.db: the settings row, the media library and the scheduled tasks. GUI thread only.
/// A write answers whether its statement ran; one that matches no row has run. A write that finds the file locked by
/// another process past the busy time-out waits, with those after it, and answers true: a thread of its own tries
/// them again in order, on a connection of its own, until they land or close() gives them up.
class record_db
{
    Q_DECLARE_TR_FUNCTIONS(record_db)

public:
    static record_db* instance();

    /// Opens the file ("record.db" in the current folder for an empty path) and creates the tables it lacks.
    /// A file that cannot be read is left as it is.
    bool open(const QString& path);
    /// Waits a while for the writes that are still waiting, then closes the file.
    void close();
    /// Whether writes are waiting for the file to be free.
    bool has_waiting_writes() const;
    /// Gives up the writes that still wait, and answers how many there were.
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
    std::optional<QString> get_setting(const QString& user_id);
    std::optional<QString> get_timer_task(const QString& user_id);

    /// Paths are not unique. register_media() in media_row.h builds the JSON text and calls this.
    void insert_media(const QString& path, const QString& extend);
    bool rename_media(const QString& old_path, const QString& new_path);
    /// Gives the rows of the file that still have the EXTEND text `old_extend` the text `new_extend`.
    bool update_media(const QString& path, const QString& old_extend, const QString& new_extend);
    bool delete_media(const QString& path);
    /// Fills two parallel lists, oldest row first. Fails while another program holds the file, and while changes
    /// wait for it, which the rows would lack. Without `wait` it does not wait the busy time-out for the file: for
    /// a caller that tries again and again while the interface runs.
    bool get_all_media(QStringList& paths, QStringList& extends, bool wait = true);

    /// Fills a map from task id to the task's JSON text.
    bool get_tasks(QMap<QString, QString>& tasks);
    bool insert_task(const QString& id, const QString& setting);
    bool update_task(const QString& id, const QString& setting);
    /// Inserts the task or replaces its setting, also while writes wait for the file.
    bool store_task(const QString& id, const QString& setting);
    bool delete_task(const QString& id);
    bool task_exists(const QString& id);

private:
    struct statement {
        QString text;
        std::vector<std::pair<QString, QString>> values;
    };

    record_db() = default;
    ~record_db();
    Q_DISABLE_COPY(record_db)

    /// Runs a statement that changes the file, or puts it in the queue of waiting writes.
    bool write(const QString& text, std::initializer_list<std::pair<const char*, QString>> values = {});
    bool insert_logged(const QString& text, std::initializer_list<std::pair<const char*, QString>> values);
    /// Puts a write that found the file locked in the queue, and starts the thread that tries the queue again.
    void wait_with(statement change);
    /// The thread's body: runs the queue in order, pausing while the file is locked, until it is empty or dropped.
    void retry_waiting(const QString& path, const QString& password);

    bool create_logged_table(const QString& statement);
    std::optional<QString> get_record_column(const QString& user_id, const QString& column);

    QSqlDatabase m_database;
    QString m_password;

    // Shared with the retrying thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<statement> m_waiting;
    bool m_retrying = false;   ///< the thread still runs the queue
    unsigned m_generation = 0; ///< counts the times the queue was given up
    std::thread m_retrier;
};
