#pragma once

// The arithmetic of scheduled tasks. Every function takes the time that it works with, so that none reads the clock.

#include <QDateTime>

#include <array>

/// How task times are held as text: local time, 24-hour clock.
inline constexpr char task_time_format[] = "yyyy-MM-dd hh:mm:ss";
inline constexpr qint64 seconds_per_day = 86400;
inline constexpr int weekday_count = 7;
/// The eighth repeat flag: every day. It is shown, but the seven weekday flags alone decide the schedule.
inline constexpr int every_day_flag = 7;

/// Monday to Sunday, then every day.
using repeat_flags = std::array<bool, 8>;

QDateTime parse_task_time(const QString& text);
QString format_task_time(const QDateTime& time);

/// Whether any of Monday to Sunday is set.
bool repeats(const repeat_flags& flags);
bool repeats_on(const repeat_flags& flags, const QDate& date);

/// The next start of a weekly task at the time of day `start`: today while that time is still ahead of `now`, else
/// on the next flagged day (a week later when today is the only one). Invalid without a weekday flag.
QDateTime next_occurrence(const repeat_flags& flags, QTime start, const QDateTime& now);

/// Seconds from one time of day to another; an end before the start lies on the next day.
qint64 day_span(QTime start, QTime end);

/// A task's occurrences: one, or the same span every week on the flagged days at the time of day of `start`.
struct task_times {
    QDateTime start;
    qint64 span = 0; ///< Seconds.
    std::array<bool, weekday_count> days{};
};

/// Whether two tasks record at the same moment, touching included. Weekly occurrences that ended before `now` do not
/// count.
bool occurrences_meet(const task_times& a, const task_times& b, const QDateTime& now);

/// Where the scheduler's window of due starts begins: at the previous tick, so that a late tick still starts what it
/// passed over. After a jump of the clock (a suspend, or the clock set forward) only the last second counts, so that
/// starts missed meanwhile stay missed. `steady_ms` is the time that a monotonic clock saw pass since that tick.
QDateTime due_window_start(const QDateTime& previous, qint64 steady_ms, const QDateTime& now);

/// A start within (window_start, now + 1 s) is due at this tick: its countdown is 0.
bool is_due(const QDateTime& start, const QDateTime& window_start, const QDateTime& now);

/// Whole seconds from `now` to `start`, truncated toward zero.
qint64 seconds_until(const QDateTime& start, const QDateTime& now);

/// Whether a one-time task that was not due has passed: it started more than 1 s ago.
bool is_past(const QDateTime& start, const QDateTime& now);

/// Whether a task that starts at `start` must make room for a recording that ends at `end`: it starts 0 to 2 s later.
bool starts_right_after(const QDateTime& end, const QDateTime& start);
/// How far such a task moves.
inline constexpr int follow_gap_seconds = 2;

/// The default name's number: the first gap in the numbers of names "Task N" from 1 on, where `word` is the
/// language's word for a task.
int default_task_number(const QStringList& names, const QString& word = QStringLiteral("Task"));
