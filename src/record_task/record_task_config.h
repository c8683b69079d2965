#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;
class record_task_item;

/// The scheduled tasks, kept in record.db, and the scheduler that counts down to the next one. The store never
/// starts a recording: whoever receives the countdown does. GUI thread only.
class record_task_config : public QObject
{
    Q_OBJECT

public:
    static record_task_config* instance();

    /// Once at start-up, once the database is open.
    void load_tasks();
    /// A new task, not yet in the store.
    record_task_item* create_task();
    /// Appends a task that the store does not hold, and sorts.
    void add_task(record_task_item* task);
    bool insert_task(record_task_item* task);
    bool update_task(record_task_item* task);
    /// Inserts the task, or updates it where the database holds it.
    bool store_task(record_task_item* task);
    /// Also removes the task from the list, when the database did.
    bool delete_task(record_task_item* task);
    bool contains(const record_task_item* task) const { return tasks.contains(const_cast<record_task_item*>(task)); }
    static QString task_to_json(const record_task_item* task);
    void sort_tasks();
    /// The next task to count down to, or null. Moves repeating tasks on and expires past one-time tasks, except
    /// those due in the window that begins at `window_start`.
    record_task_item* next_task(const QDateTime& now, const QDateTime& window_start);
    record_task_item* next_task();

    /// (Re)starts the one-second ticks. Starts that fell before this call are not made up for.
    void start_timer();
    void stop_timer();
    /// Moves tasks that would start 0 to 2 s after `end` 2 s later, in memory.
    void delay_following_tasks(const QDateTime& end, const QDate& today);

    /// In start order after each load, addition and next_task().
    QList<record_task_item*> tasks;

signals:
    /// `sec` seconds remain until the task starts; 0: start it now.
    void sig_record_task_cutdown(qlonglong sec, record_task_item* task_item);
    /// Always false: nothing to count down.
    void sig_visible_title_cutdown(bool visible);

private:
    record_task_config();
    void on_timer();

    QPointer<QTimer> timer;
    QDateTime previous_tick;
    /// The start last offered, which is offered once also when it fails and the ticks start again within its second.
    QPointer<record_task_item> offered_task;
    QDateTime offered_start;
    QElapsedTimer steady; ///< Since previous_tick, on a clock that a suspend stops.
};

/// Reads the stored form of a task. `screen` is the primary screen's size in device pixels, for the preset areas.
void read_task_json(const QJsonObject& object, const QSize& screen, record_task_item* task);
QJsonObject write_task_json(const record_task_item& task);
/// The area of a choice, relative to the screen's corner. `stored` counts only for the custom one.
QRect task_area(int option, const QRect& stored, const QSize& screen);
/// "left,top,width,height"; null unless the text has exactly four parts.
QRect parse_area_text(const QString& text);
