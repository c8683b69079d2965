/*
 * Holds the behaviour of one scheduled task: its defaults, its expiry, the move to its next
 * occurrence and its length. Start and end are kept as texts and parsed on each use, so a change
 * to the text takes effect at once. The scheduler passes in the current time and the due window;
 * the overload without arguments takes the present moment.
 */
#include "record_task_item.h"

#include "record_task_config.h"

#include <QUuid>

namespace {

constexpr int default_seconds = 600;

} // namespace

record_task_item::record_task_item()
{
    // A task created at 12:00:00 runs from 12:10:00 to 12:20:00.
    const QDateTime start = QDateTime::currentDateTime().addSecs(default_seconds);
    task_id = QUuid::createUuid().toString();
    start_time = format_task_time(start);
    end_time = format_task_time(start.addSecs(default_seconds));
    duration = default_seconds;
    set_default_name();
}

bool record_task_item::is_repeat_today() const
{
    return repeats_on(repeat_date, QDate::currentDate());
}

bool record_task_item::check_expired(const QDateTime& now, const QDateTime& window_start)
{
    if (is_repeat())
        return false;
    const QDateTime begin = start();
    if (!is_past(begin, now) || is_due(begin, window_start, now))
        return false;
    task_state = task_expired;
    // The flag is set before the signal goes out, so a receiver that checks the task again does
    // not cause a second one.
    if (!std::exchange(expired_notified, true))
        emit sig_task_expired(this);
    return true;
}

bool record_task_item::check_expired()
{
    const QDateTime now = QDateTime::currentDateTime();
    return check_expired(now, now.addSecs(-1));
}

void record_task_item::set_default_name()
{
    QStringList names;
    for (const record_task_item* task : record_task_config::instance()->tasks)
        names.append(task->task_name);
    // The name is in the language of the moment; the numbers count on from the names in that language.
    const QString pattern = tr("Task %1");
    // section() takes the text ahead of the number, so "Task %1" gives "Task" as the prefix to
    // look for among the names.
    task_name = pattern.arg(default_task_number(names, pattern.section("%1", 0, 0).trimmed()));
}

void record_task_item::advance_to_next_occurrence(const QDateTime& now)
{
    if (!is_repeat())
        return;
    const QDateTime begin = start();
    const QDateTime next = next_occurrence(repeat_date, begin.time(), now);
    // Without a next occurrence the old times stay in place.
    if (!next.isValid())
        return;
    // The length must be read before start_time changes, because it may be computed from the start
    // and end texts.
    const qint64 length = length_seconds();
    start_time = format_task_time(next);
    end_time = format_task_time(next.addSecs(length));
}

qint64 record_task_item::length_seconds() const
{
    if (is_duration)
        return duration;
    // For a repeating task from 23:30 to 00:30 the length is 3600 seconds, whatever dates the
    // texts carry; a one-time task goes by the full dates.
    const QDateTime begin = start();
    const QDateTime end = parse_task_time(end_time);
    if (!begin.isValid() || !end.isValid())
        return 0;
    // A repeating task is set by its times of day, and one that runs past midnight ends on the next day.
    return is_repeat() ? day_span(begin.time(), end.time()) : begin.secsTo(end);
}

task_times record_task_item::times() const
{
    task_times times{start(), length_seconds(), {}};
    std::copy_n(repeat_date.begin(), weekday_count, times.days.begin());
    return times;
}
