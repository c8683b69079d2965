/*
 * Works out when scheduled tasks start, whether they collide and which are due, from nothing but
 * the arguments passed in. occurrences_meet is the entry to the collision tests and picks one of
 * three helpers according to whether each task is weekly. due_window_start and is_due belong
 * together: the first gives the lower bound of the window that the second tests against. Weekdays
 * are counted from Monday as 0 throughout, matching the order of the repeat flags.
 */
#include "task_schedule.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr qint64 seconds_per_week = weekday_count * seconds_per_day;
constexpr qint64 ms_per_second = 1000;

// Qt counts Monday as 1 and Sunday as 7, so this gives 0 to 6. An invalid date would give -1,
// which is why repeats_on tests validity before indexing.
int weekday_index(const QDate& date)
{
    return date.dayOfWeek() - 1;
}

// Both ends are inclusive: 10:00 to 11:00 and 11:00 to 12:00 meet.
bool meet(const QDateTime& a_start, const QDateTime& a_end, const QDateTime& b_start, const QDateTime& b_end)
{
    return a_start <= b_end && a_end >= b_start;
}

bool any_day(const std::array<bool, weekday_count>& days)
{
    return std::any_of(days.begin(), days.end(), [](bool on) { return on; });
}

// Of the weekly start only the time of day is used; the dates come from the days around the
// one-time task. With a weekly Monday 23:00 task of 7200 seconds and a single one on Tuesday at
// 00:30, the loop begins on Monday, finds an end at 01:00 on Tuesday and reports a meeting. One
// day back is enough for spans below 24 hours.
bool weekly_meets_once(const task_times& weekly, const task_times& once, const QDateTime& now)
{
    const QDateTime once_end = once.start.addSecs(once.span);
    // An occurrence of the day before may reach past midnight.
    for (QDate day = once.start.date().addDays(-1); day <= once_end.date(); day = day.addDays(1)) {
        if (!weekly.days[weekday_index(day)])
            continue;
        const QDateTime start(day, weekly.start.time());
        const QDateTime end = start.addSecs(weekly.span);
        if (end >= now && meet(start, end, once.start, once_end))
            return true;
    }
    return false;
}

// Turns each flagged day into seconds since Monday 00:00 and compares all pairs.
bool weekly_meets_weekly(const task_times& a, const task_times& b)
{
    const qint64 a_time = QTime(0, 0).secsTo(a.start.time());
    const qint64 b_time = QTime(0, 0).secsTo(b.start.time());
    for (int i = 0; i < weekday_count; ++i) {
        if (!a.days[i])
            continue;
        const qint64 a_start = i * seconds_per_day + a_time;
        for (int j = 0; j < weekday_count; ++j) {
            if (!b.days[j])
                continue;
            // The week is a circle: Sunday night runs into Monday morning.
            for (const qint64 shift : {-seconds_per_week, qint64(0), seconds_per_week}) {
                // Sunday 23:30 is second 603000, and an hour later is 606600. Monday 00:15 is
                // second 900, which only meets it when shifted by a week to 605700.
                const qint64 b_start = j * seconds_per_day + b_time + shift;
                if (a_start <= b_start + b.span && a_start + a.span >= b_start)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

// Text that does not fit the format gives an invalid QDateTime, which the functions below test
// for.
QDateTime parse_task_time(const QString& text)
{
    return QDateTime::fromString(text, task_time_format);
}

QString format_task_time(const QDateTime& time)
{
    return time.toString(task_time_format);
}

bool repeats(const repeat_flags& flags)
{
    return std::any_of(flags.begin(), flags.begin() + weekday_count, [](bool on) { return on; });
}

bool repeats_on(const repeat_flags& flags, const QDate& date)
{
    return date.isValid() && flags[weekday_index(date)];
}

QDateTime next_occurrence(const repeat_flags& flags, QTime start, const QDateTime& now)
{
    if (!repeats(flags) || !start.isValid())
        return {};
    const int today = weekday_index(now.date());
    // Seven stands when the loop finds nothing, that is when today is the only flagged day and its
    // time has come. On a Wednesday at 10:00 with only Wednesday set and a start of 09:00, the
    // result is Wednesday next week.
    int days_ahead = weekday_count;
    for (int i = 0; i < weekday_count; ++i) {
        if (!flags[(today + i) % weekday_count])
            continue;
        if (i > 0 || now.time() < start) {
            days_ahead = i;
            break;
        }
    }
    return QDateTime(now.date().addDays(days_ahead), start);
}

// From 22:00 to 01:00 the plain difference is -75600, and adding a day gives 10800. Equal times
// give 0, not a full day.
qint64 day_span(QTime start, QTime end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    const qint64 span = start.secsTo(end);
    return span < 0 ? span + seconds_per_day : span;
}

bool occurrences_meet(const task_times& a, const task_times& b, const QDateTime& now)
{
    if (!a.start.isValid() || !b.start.isValid())
        return false;
    const bool a_weekly = any_day(a.days);
    const bool b_weekly = any_day(b.days);
    if (a_weekly && b_weekly)
        return weekly_meets_weekly(a, b);
    if (a_weekly)
        return weekly_meets_once(a, b, now);
    // The arguments are swapped because weekly_meets_once expects the weekly task first.
    if (b_weekly)
        return weekly_meets_once(b, a, now);
    return meet(a.start, a.start.addSecs(a.span), b.start, b.start.addSecs(b.span));
}

QDateTime due_window_start(const QDateTime& previous, qint64 steady_ms, const QDateTime& now)
{
    const QDateTime last_second = now.addMSecs(-ms_per_second);
    if (!previous.isValid())
        return last_second;
    const qint64 wall_ms = previous.msecsTo(now);
    // A wall clock that went back, or ran over a second further than the steady one, has jumped.
    // If 600000 ms passed on the wall but 1000 ms on the steady clock, only the last second
    // counts; a tick that is merely late shows the same delay on both.
    if (wall_ms < 0 || wall_ms - steady_ms > ms_per_second)
        return last_second;
    // The earlier of the two makes the window at least a second long, even when ticks come closer
    // together.
    return std::min(previous, last_second);
}

bool is_due(const QDateTime& start, const QDateTime& window_start, const QDateTime& now)
{
    // Both bounds are exclusive, so a start exactly one second ahead is left for a later tick.
    return start.isValid() && start > window_start && start < now.addMSecs(ms_per_second);
}

qint64 seconds_until(const QDateTime& start, const QDateTime& now)
{
    // 1500 ms ahead gives 1, while 999 ms ahead and 500 ms past both give 0.
    return now.msecsTo(start) / ms_per_second;
}

bool is_past(const QDateTime& start, const QDateTime& now)
{
    return start.isValid() && start.addSecs(1) < now;
}

bool starts_right_after(const QDateTime& end, const QDateTime& start)
{
    if (!end.isValid() || !start.isValid())
        return false;
    const qint64 gap = end.secsTo(start);
    return gap >= 0 && gap <= follow_gap_seconds;
}

// "Task 1", "Task 2" and "Task 4" give 3, and no usable names give 1. toInt ignores the space
// before the number, and names with other text after the word are skipped. Sorting makes one pass
// enough, and duplicates differ by 0 and so leave no gap.
int default_task_number(const QStringList& names, const QString& word)
{
    QList<int> numbers;
    for (const QString& name : names) {
        if (!name.startsWith(word) || name.size() <= word.size())
            continue;
        bool ok = false;
        const int number = name.mid(word.size()).toInt(&ok);
        // Below 1 no default name could ever be given, and a gap there means nothing.
        if (ok && number >= 1)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    int previous = 0;
    for (const int number : numbers) {
        if (number - previous > 1)
            return previous + 1;
        previous = number;
    }
    return previous + 1;
}
