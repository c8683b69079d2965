// The schedule's arithmetic, and the store's use of it at each tick.

#include "record_task/record_task_config.h"
#include "record_task/record_task_item.h"
#include "record_task/task_schedule.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// 2024-05-01 was a Wednesday.
const QDate wednesday(2024, 5, 1);

// Takes a time with or without milliseconds. The longer format is tried first; "10:00:00" does not
// match it and falls through to the shorter one.
QDateTime at(const QDate& date, const char* time)
{
    return QDateTime(date, QTime::fromString(time, "hh:mm:ss.zzz").isValid() ? QTime::fromString(time, "hh:mm:ss.zzz")
                                                                             : QTime::fromString(time, "hh:mm:ss"));
}

QDateTime wed(const char* time)
{
    return at(wednesday, time);
}

// Each number is an index into the flags: a weekday from the enum below, or every_day_flag. Flags
// that are not named stay false.
repeat_flags days(std::initializer_list<int> set)
{
    repeat_flags flags{};
    for (const int day : set)
        flags[day] = true;
    return flags;
}

// The values run from 0 for Monday to 6 for Sunday and serve as indexes into repeat_flags. The
// underscore keeps wed_ apart from the function wed() above.
enum weekday { mon, tue, wed_, thu, fri, sat, sun };

// The search takes a time of day and looks for the first chosen weekday strictly after now. At
// exactly 10:00:00 a Wednesday task set for 10:00:00 therefore moves a whole week, to 8 May.
TEST(task_schedule, next_occurrence_moves_a_weekly_task_to_its_next_start)
{
    struct row {
        const char* name;
        repeat_flags flags;
        const char* start;
        QDateTime now;
        QDateTime expected;
    };
    // wednesday.addDays(4) is Sunday 5 May and addDays(5) is Monday 6 May, so the Sunday row also
    // crosses the end of the week. The every-day flag counts as no weekday here: alone it gives an
    // invalid date and time.
    const row rows[] = {
        {"later today", days({mon, wed_}), "10:00:00", wed("09:00:00"), wed("10:00:00")},
        {"passed today", days({mon, wed_}), "10:00:00", wed("11:00:00"), at(wednesday.addDays(5), "10:00:00")},
        {"only today", days({wed_}), "10:00:00", wed("11:00:00"), at(wednesday.addDays(7), "10:00:00")},
        {"at the very start", days({wed_}), "10:00:00", wed("10:00:00"), at(wednesday.addDays(7), "10:00:00")},
        {"after midnight", days({thu}), "00:10:00", wed("23:30:00"), at(wednesday.addDays(1), "00:10:00")},
        {"sunday to monday", days({mon}), "08:00:00", at(wednesday.addDays(4), "09:00:00"),
         at(wednesday.addDays(5), "08:00:00")},
        {"every-day flag alone", days({every_day_flag}), "10:00:00", wed("09:00:00"), QDateTime()},
    };
    for (const row& r : rows)
        EXPECT_EQ(next_occurrence(r.flags, QTime::fromString(r.start), r.now), r.expected) << r.name;
}

// due_window_start() works out how far back a tick may look, and is_due() then checks the start
// against that window. The two are tested together, as the store's tick uses them.
TEST(task_schedule, a_start_is_due_from_the_previous_tick_to_a_second_ahead)
{
    struct row {
        const char* name;
        QDateTime previous;
        // The time that really passed since the previous tick, in milliseconds. It is given apart
        // from the two clock readings so that a row can make them disagree, as after a suspend or
        // a change of the clock.
        qint64 steady_ms;
        QDateTime now;
        QDateTime start;
        bool due;
    };
    // A tick 3000 ms after 09:59:59.3 looks back to that moment, so a start at 10:00:00 is still
    // due at 10:00:02.3, but one at 09:59:59 is not. After a suspend the clock has jumped an hour
    // while only 1000 ms were counted, so the window stays short and the missed start is left
    // alone. A start exactly one second ahead is not yet due.
    const row rows[] = {
        {"half a second ahead", wed("09:59:59.000"), 1000, wed("09:59:59.500"), wed("10:00:00"), true},
        {"half a second ago", wed("09:59:59.500"), 1000, wed("10:00:00.500"), wed("10:00:00"), true},
        {"a second ahead", wed("09:59:58.000"), 1000, wed("09:59:59.000"), wed("10:00:00"), false},
        {"a tick 2 s late", wed("09:59:59.300"), 3000, wed("10:00:02.300"), wed("10:00:00"), true},
        {"before the previous tick", wed("09:59:59.300"), 3000, wed("10:00:02.300"), wed("09:59:59"), false},
        {"after a suspend", wed("09:00:00.000"), 1000, wed("10:00:02.000"), wed("10:00:00"), false},
        {"clock set back", wed("10:00:05.000"), 1000, wed("10:00:00.500"), wed("10:00:00"), true},
        {"first tick", QDateTime(), 0, wed("10:00:02.000"), wed("10:00:00"), false},
    };
    for (const row& r : rows) {
        const QDateTime window = due_window_start(r.previous, r.steady_ms, r.now);
        EXPECT_EQ(is_due(r.start, window, r.now), r.due) << r.name;
    }
}

// Two tasks meet if any of their occurrences share time, the end points included: 600 seconds from
// 10:00:00 end at 10:10:00, which touches a start at 10:10:00 but not one at 10:10:01.
TEST(task_schedule, occurrences_meet_where_they_really_share_time)
{
    const auto once = [](const QDateTime& start, qint64 span) { return task_times{start, span, {}}; };
    // The start always carries Wednesday's date, whichever days are set. A row such as
    // weekly({thu}, ...) thus also checks that the days decide when the task occurs, not the date
    // in its start.
    const auto weekly = [](std::initializer_list<int> set, const char* time, qint64 span) {
        task_times times{wed(time), span, {}};
        for (const int day : set)
            times.days[day] = true;
        return times;
    };
    // Earlier than every start in the table except those of the last row, where Wednesday's weekly
    // occurrence ended at 07:10 and the next one is a week away.
    const QDateTime now = wed("08:00:00");
    const QDate thursday = wednesday.addDays(1);
    struct row {
        const char* name;
        task_times a;
        task_times b;
        bool meet;
    };
    // The rows across midnight depend on the span: 23:50 plus 1800 seconds reaches 00:20 the next
    // day and covers 00:10. Sunday 23:30 plus 3600 seconds reaches 00:30 on Monday, so the
    // comparison must wrap from the last day of the week to the first.
    const row rows[] = {
        {"touching", once(wed("10:00:00"), 600), once(wed("10:10:00"), 600), true},
        {"a second apart", once(wed("10:00:00"), 600), once(wed("10:10:01"), 600), false},
        {"tomorrow against tomorrow's weekday", once(at(thursday, "10:00:00"), 600), weekly({thu}, "10:00:00", 600),
         true},
        {"tomorrow against today's weekday", once(at(thursday, "10:00:00"), 600), weekly({wed_}, "10:00:00", 600),
         false},
        {"once across midnight", once(wed("23:50:00"), 1800), weekly({thu}, "00:10:00", 60), true},
        {"weekly across midnight", weekly({wed_}, "23:50:00", 1800), once(at(thursday, "00:05:00"), 60), true},
        {"sunday night into monday", weekly({sun}, "23:30:00", 3600), weekly({mon}, "00:15:00", 60), true},
        {"different weekdays", weekly({mon}, "10:00:00", 600), weekly({tue}, "10:00:00", 600), false},
        {"a shared weekday", weekly({mon, fri}, "10:00:00", 600), weekly({fri}, "10:05:00", 600), true},
        {"an occurrence that is over", weekly({wed_}, "07:00:00", 600), once(wed("07:05:00"), 60), false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(occurrences_meet(r.a, r.b, now), r.meet) << r.name;
        // The answer must not depend on which task is given first, so a rule that handles midnight
        // for only one of the two fails here.
        EXPECT_EQ(occurrences_meet(r.b, r.a, now), r.meet) << r.name << " (swapped)";
    }
}

TEST(task_schedule, small_rules)
{
    // An end earlier in the day than the start belongs to the next day: 23:00 to 01:00 is 2 hours,
    // or 7200 seconds, not a negative span.
    EXPECT_EQ(day_span(QTime(23, 0), QTime(1, 0)), 7200);
    EXPECT_EQ(day_span(QTime(10, 0), QTime(10, 30)), 1800);

    const QDateTime end = wed("10:00:00");
    // A start counts as right after the end from the end itself up to 2 seconds later, both
    // included. The last case shows that the date counts as well.
    EXPECT_TRUE(starts_right_after(end, wed("10:00:00")));
    EXPECT_TRUE(starts_right_after(end, wed("10:00:02")));
    EXPECT_FALSE(starts_right_after(end, wed("10:00:03")));
    EXPECT_FALSE(starts_right_after(end, wed("09:59:59")));
    EXPECT_FALSE(starts_right_after(end, at(wednesday.addDays(1), "08:00:00")));

    // Parts of a second are dropped, not rounded up: 0.5 seconds left gives 0, and 1.1 seconds
    // gives 1.
    EXPECT_EQ(seconds_until(wed("10:00:00"), wed("09:59:59.500")), 0);
    EXPECT_EQ(seconds_until(wed("10:00:00"), wed("09:59:58.900")), 1);
    // A start is past only when more than one full second has gone by; at exactly 1000 ms it is
    // not.
    EXPECT_FALSE(is_past(wed("10:00:00"), wed("10:00:01.000")));
    EXPECT_TRUE(is_past(wed("10:00:00"), wed("10:00:01.001")));

    // The number is the lowest one from 1 up that no name uses, so gaps are filled: 1 and 3 give
    // 2. The space before the number may be missing, but the case must match, and names with other
    // text after the number or with a negative number do not count.
    const std::pair<QStringList, int> names[] = {
        {{}, 1},
        {{"Task 1", "Task 3"}, 2},
        {{"Task 1", "Task 2"}, 3},
        {{"Task 2"}, 1},
        {{"Task1"}, 2},
        {{"task 1", "Task", "Taskx", "Task 1a"}, 1},
        {{"Task 1", "Task 1"}, 2},
        {{"Task -3", "Task 1", "Task 2"}, 3},
    };
    for (const auto& [list, number] : names)
        EXPECT_EQ(default_task_number(list), number) << list.join('|').toStdString();
    // In German the names count on from the German ones.
    EXPECT_EQ(default_task_number({"Aufgabe 1", "Task 2", "Aufgabe 3"}, "Aufgabe"), 2);
}

// The tests share the program's single store, and next_task() looks through whatever it holds. The
// list is emptied after each test so that no task carries over into the next one.
class task_store : public testing::Test
{
protected:
    void TearDown() override { store->tasks.clear(); }

    // Stores a switched-on task whose end time and duration agree with its start and length.
    // Without flags it runs once; with flags it is weekly. Tests change single fields afterwards
    // through the returned pointer.
    record_task_item* add(const QDateTime& start, qint64 length, repeat_flags flags = {})
    {
        auto* task = new record_task_item;
        task->start_time = format_task_time(start);
        task->end_time = format_task_time(start.addSecs(length));
        task->duration = length;
        task->repeat_date = flags;
        task->is_open = true;
        store->add_task(task);
        return task;
    }

    record_task_config* store = record_task_config::instance();
};

TEST_F(task_store, a_late_tick_starts_the_task_that_it_passed_over)
{
    record_task_item* once = add(wed("10:00:00"), 5);
    QSignalSpy expired(once, &record_task_item::sig_task_expired);

    // The tick before 10:00 came at 09:59:59.3; the program then stalled until 10:00:02.3.
    const QDateTime now = wed("10:00:02.300");
    // The window reaches back 3 seconds from 10:00:02.3 to 09:59:59.3, so the start at 10:00:00
    // still lies inside it.
    EXPECT_EQ(store->next_task(now, due_window_start(wed("09:59:59.300"), 3000, now)), once);
    // Being offered does not change the state; next_task() leaves the task waiting.
    EXPECT_EQ(once->task_state, task_waiting);

    // An on-time tick a little later sees it as passed, once.
    EXPECT_EQ(store->next_task(wed("10:00:03.300"), wed("10:00:02.300")), nullptr);
    EXPECT_EQ(store->next_task(wed("10:00:04.300"), wed("10:00:03.300")), nullptr);
    EXPECT_EQ(once->task_state, task_expired);
    // Both ticks found the start in the past, but the signal comes only when the state changes to
    // expired.
    EXPECT_EQ(expired.count(), 1);
}

TEST_F(task_store, a_late_tick_starts_a_weekly_task_before_moving_it_on)
{
    record_task_item* weekly = add(wed("10:00:00"), 5, days({wed_}));
    const QDateTime now = wed("10:00:02.300");
    // The due check has to come before the move to the next week. In the other order the start
    // would already read 8 May and this week's recording would be skipped.
    EXPECT_EQ(store->next_task(now, wed("09:59:59.300")), weekly);
    EXPECT_EQ(weekly->start_time, "2024-05-01 10:00:00");

    // The start now lies before the window, so the task moves on a week. It is still returned: the
    // result names the next task to come, even if that is days away.
    EXPECT_EQ(store->next_task(wed("10:00:03.300"), wed("10:00:02.300")), weekly);
    EXPECT_EQ(weekly->start_time, "2024-05-08 10:00:00");
    EXPECT_EQ(weekly->task_state, task_waiting);
}

// A start that fails starts the ticks again, within the second in which the start is due: it is not tried twice.
TEST_F(task_store, a_start_is_offered_once_also_when_it_fails)
{
    // Due from the first tick on, which may come up to 0.9 s late.
    record_task_item* once = add(QDateTime::currentDateTime().addMSecs(1900), 5);
    int offers = 0;
    // The store outlives this test. Tying the connection to a local object ends it here, so later
    // signals cannot reach the captured locals.
    QObject context;
    QObject::connect(store, &record_task_config::sig_record_task_cutdown, &context,
                     [&](qlonglong seconds, record_task_item* task) {
                         // The signal also carries the countdown to tasks still ahead. Only 0
                         // seconds means that the start is due.
                         if (task != once || seconds != 0)
                             return;
                         ++offers;
                         // Restarting the ticks inside the handler brings the next tick while the
                         // start may still be due. Unless the store remembers that it has offered
                         // this start, the count goes above one.
                         store->stop_timer(); // as a start does, and a failed one starts the ticks again
                         store->start_timer();
                     });
    store->start_timer();
    QEventLoop loop;
    // The start is at most 1.9 seconds away, so four seconds leave time for it and for the ticks
    // after it, in which a second offer would show.
    QTimer::singleShot(4000, &loop, &QEventLoop::quit);
    loop.exec();
    store->stop_timer();
    EXPECT_EQ(offers, 1);
}

TEST_F(task_store, a_weekly_stop_time_task_across_midnight_ends_the_next_day)
{
    record_task_item* night = add(wed("23:00:00"), 7200, days({mon}));
    night->is_duration = false;
    // This end lies before the start, by 22 hours. Only its time of day is used when the task
    // moves on.
    night->end_time = format_task_time(wed("01:00:00")); // the dialog's date of the end does not count
    // From Wednesday noon the next Monday is 6 May. The end at 01:00 is earlier in the day than
    // the start at 23:00, so it falls on 7 May.
    night->advance_to_next_occurrence(wed("12:00:00"));
    EXPECT_EQ(night->start_time, "2024-05-06 23:00:00");
    EXPECT_EQ(night->end_time, "2024-05-07 01:00:00");
    EXPECT_EQ(night->length_seconds(), 7200);
}

TEST_F(task_store, unreadable_or_switched_off_tasks_are_not_scheduled)
{
    record_task_item* off = add(wed("10:00:00"), 5);
    off->is_open = false;
    record_task_item* broken = add(wed("10:00:00"), 5);
    broken->start_time = "soon";
    // At this tick 10:00:00 is half a second ahead, so a readable, switched-on task would be
    // returned. Getting none shows that both are passed over.
    EXPECT_EQ(store->next_task(wed("09:59:59.500"), wed("09:59:58.500")), nullptr);

    // A switched-off task in the past still expires.
    EXPECT_EQ(store->next_task(wed("11:00:00"), wed("10:59:59")), nullptr);
    EXPECT_EQ(off->task_state, task_expired);
    // A start that cannot be read as a time is never past, so the task stays as it is instead of
    // expiring.
    EXPECT_EQ(broken->task_state, task_waiting);
}

// The recording ends at 10:00:00. Of the four tasks only the one-time task within 2 seconds of
// that end moves; the weekly one keeps its start although it begins just 1 second after the end.
TEST_F(task_store, only_tasks_starting_right_after_the_end_make_room)
{
    record_task_item* next = add(wed("10:00:02"), 60);
    record_task_item* later = add(wed("10:00:03"), 60);
    record_task_item* tomorrow = add(at(wednesday.addDays(1), "08:00:00"), 60);
    record_task_item* weekly_today = add(wed("10:00:01"), 60, days({wed_}));
    store->delay_following_tasks(wed("10:00:00"), wednesday);
    // Start and end move together by 2 seconds, the end from 10:01:02 to 10:01:04.
    EXPECT_EQ(next->start_time, "2024-05-01 10:00:04");
    EXPECT_EQ(next->end_time, "2024-05-01 10:01:04");
    EXPECT_EQ(next->duration, 62);
    EXPECT_EQ(later->start_time, "2024-05-01 10:00:03");
    EXPECT_EQ(tomorrow->start_time, "2024-05-02 08:00:00");
    EXPECT_EQ(weekly_today->start_time, "2024-05-01 10:00:01");
}

TEST(task_json, the_stored_form_keeps_its_twelve_keys_and_derives_preset_areas)
{
    record_task_item task;
    task.task_area_options = task_area_720p;
    // The preset area is centred on the screen: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 =
    // 180.
    task.task_area_rect = task_area(task_area_720p, {}, {1920, 1080});
    task.repeat_date = days({mon, wed_});
    task.task_state = task_started;
    const QJsonObject stored = write_task_json(task);
    // QJsonObject returns its keys sorted, so the list must be in alphabetical order. The spelling
    // of each key is part of the stored form, spaker_id included: a renamed key would no longer be
    // found in tasks already stored.
    EXPECT_EQ(stored.keys(), (QStringList{"duration", "end_dothing", "end_time", "is_duration", "is_open",
                                          "microphone_id", "repeat_date", "spaker_id", "start_time",
                                          "task_area_options", "task_area_rect", "task_name"}));
    EXPECT_EQ(stored["task_area_rect"].toString(), "320,180,1280,720");

    record_task_item loaded;
    read_task_json(stored, {2560, 1440}, &loaded);
    // The stored rectangle is ignored for a preset. The area is centred anew on the screen given
    // to the reader: (2560 - 1280) / 2 = 640 and (1440 - 720) / 2 = 360.
    EXPECT_EQ(loaded.task_area_rect, QRect(640, 360, 1280, 720));
    EXPECT_EQ(loaded.repeat_date, task.repeat_date);
    // The state is not among the stored keys, so a task that was running when it was written comes
    // back as waiting.
    EXPECT_EQ(loaded.task_state, task_waiting);
    EXPECT_EQ(loaded.task_name, task.task_name);

    QJsonObject odd = stored;
    odd["task_area_options"] = task_area_custom;
    // Three numbers instead of four make no rectangle. The reader then gives a null one and does
    // not keep the area that loaded still holds from the call above.
    odd["task_area_rect"] = "10,20,300";
    // One entry more than the seven weekdays and the every-day flag need; the surplus must not be
    // written past the flags.
    QJsonArray nine;
    for (int i = 0; i < 9; ++i)
        nine.append(true);
    odd["repeat_date"] = nine;
    read_task_json(odd, {1920, 1080}, &loaded);
    EXPECT_TRUE(loaded.task_area_rect.isNull());
    EXPECT_TRUE(loaded.repeat_date[every_day_flag]);
}

// A Custom area keeps its monitor beside the form that earlier versions read; one stored by them has none.
TEST(task_json, a_custom_area_keeps_its_monitor_and_an_earlier_versions_task_has_none)
{
    record_task_item task;
    task.task_area_options = task_area_custom;
    task.task_area_rect = {2020, 120, 300, 200};
    // The last rectangle is the same area counted from the monitor's own corner: 1920 + 100 = 2020
    // and 0 + 120 = 120 give the position in task_area_rect.
    task.area_monitor = task_monitor{73, {1920, 0, 1366, 768}, {100, 120, 300, 200}};
    const QJsonObject stored = write_task_json(task);
    EXPECT_EQ(stored["task_area_rect"].toString(), "2020,120,300,200");

    record_task_item loaded;
    read_task_json(stored, {1920, 1080}, &loaded);
    EXPECT_EQ(loaded.task_area_rect, task.task_area_rect);
    EXPECT_EQ(loaded.area_monitor, task.area_monitor);

    QJsonObject earlier = stored;
    earlier.remove("task_area_monitor");
    // loaded still has the monitor from the first read, so the reader has to clear it when the key
    // is absent, not just skip it.
    read_task_json(earlier, {1920, 1080}, &loaded);
    EXPECT_EQ(loaded.task_area_rect, task.task_area_rect);
    EXPECT_FALSE(loaded.area_monitor);

    // Only a Custom area has a monitor of its own; a preset one lies on the primary screen.
    QJsonObject preset = stored;
    // The monitor's key is still in this object; the area option alone makes the reader pass over
    // it.
    preset["task_area_options"] = task_area_720p;
    read_task_json(preset, {1920, 1080}, &loaded);
    EXPECT_FALSE(loaded.area_monitor);
}

} // namespace
