#pragma once

#include "task_schedule.h"

#include <QObject>
#include <QRect>

#include <optional>

/// Values of record_task_item::task_state. Only waiting tasks are scheduled.
enum task_state_value { task_waiting = 0, task_started = 1, task_expired = 2, task_waiting_too = 3 };

/// Values of record_task_item::task_area_options.
enum task_area_option {
    task_area_full = 0,
    task_area_custom = 1,
    task_area_720p = 2,
    task_area_480p = 3,
    task_area_vga = 4
};

/// Values of record_task_item::end_dothing.
enum task_end_action { task_end_nothing = 0, task_end_quit = 1 };

/// The monitor on which a Custom area was chosen, by what it is, and the area on it. The task records that monitor
/// wherever it has gone since.
struct task_monitor {
    quint32 output = 0; ///< Its RandR output; 0 where it has none, and then its place tells it.
    QRect device;       ///< Its place on the desktop then, in device pixels.
    QRect area;         ///< Device pixels, from the monitor's corner.

    bool operator==(const task_monitor& other) const
    {
        return output == other.output && device == other.device && area == other.area;
    }
};

/// What a task is, apart from its identity as an object.
struct task_data {
    QString task_name;
    QString task_id;
    repeat_flags repeat_date{};
    bool is_duration = true;
    QString start_time;
    QString end_time;
    qint64 duration = 0;
    QRect task_area_rect; ///< Device pixels, relative to the primary screen's corner.
    int task_area_options = task_area_full;
    /// Where a Custom area was chosen; it holds over `task_area_rect`. Tasks stored before the monitor was kept have
    /// none, and their area goes by the primary screen's corner.
    std::optional<task_monitor> area_monitor;
    QString microphone_id; ///< Empty: none.
    QString spaker_id;     ///< Empty: none.
    int end_dothing = task_end_nothing;
    bool is_open = false;
    int task_state = task_waiting;
    bool expired_notified = false;
};

/// One scheduled recording. The store makes tasks and keeps every one alive until the process ends, because rows,
/// dialogs and queued signals hold the same pointers. GUI thread only.
class record_task_item : public QObject, public task_data
{
    Q_OBJECT

public:
    /// Starts ten minutes from now, for ten minutes, switched off, with the first free default name.
    record_task_item();

    bool is_repeat() const { return repeats(repeat_date); }
    bool is_repeat_today() const;
    bool is_waiting() const { return task_state == task_waiting || task_state == task_waiting_too; }

    /// A one-time task that started more than 1 s before `now` and is not due in the window that begins at
    /// `window_start` becomes expired (sig_task_expired once). A repeating task never expires.
    bool check_expired(const QDateTime& now, const QDateTime& window_start);
    /// At this moment, for a window of the last second.
    bool check_expired();
    void set_default_name();
    /// Moves a repeating task to its next start after `now`, with the same length.
    void advance_to_next_occurrence(const QDateTime& now);

    QDateTime start() const { return parse_task_time(start_time); }
    /// How long the task records, in seconds.
    qint64 length_seconds() const;
    /// Where its recording is planned to end.
    QDateTime planned_end() const { return start().addSecs(length_seconds()); }
    task_times times() const;
signals:
    void sig_task_expired(record_task_item* item);
};
