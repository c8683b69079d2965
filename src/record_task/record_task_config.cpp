/*
 * Loads the scheduled tasks from JSON texts in the database into a list sorted by start, and
 * counts down to the next one. Each timer tick determines the window since the previous tick, lets
 * next_task() move repeating tasks on and expire past ones, and emits the remaining seconds or a
 * signal to hide the countdown. Changes reach the database only through the insert, update, store
 * and delete methods; what the scheduler itself changes stays in memory. The list and the database
 * row are separate, so a new task needs both add_task() and one of the writing calls.
 */
#include "record_task_config.h"

#include "record_task_item.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int tick_ms = 1000;
constexpr int area_parts = 4;
constexpr char monitor_key[] = "task_area_monitor";

bool earlier(const record_task_item* a, const record_task_item* b)
{
    return a->start() < b->start();
}

// Counterpart of parse_area_text(): a 1280x720 area at (100, 50) becomes "100,50,1280,720".
QString area_text(const QRect& rect)
{
    return QString("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect centred(QSize size, const QSize& screen)
{
    // For 1280x720 on a 1920x1080 screen the corner is 960 - 640 = 320 and 540 - 360 = 180.
    return {screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2, size.width(),
            size.height()};
}

} // namespace

record_task_config* record_task_config::instance()
{
    static record_task_config store;
    return &store;
}

record_task_config::record_task_config()
{
    // The store outlives the application, and its timer must not.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { delete timer; });
}

QRect parse_area_text(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != area_parts)
        return {};
    // A part that is not a number counts as 0, as toInt() does on failure.
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

QRect task_area(int option, const QRect& stored, const QSize& screen)
{
    switch (option) {
    case task_area_full:
        return {QPoint(), screen};
    case task_area_custom:
        return stored;
    case task_area_720p:
        return centred({1280, 720}, screen);
    case task_area_480p:
        return centred({854, 480}, screen);
    case task_area_vga:
        return centred({640, 480}, screen);
    default:
        return {};
    }
}

void read_task_json(const QJsonObject& object, const QSize& screen, record_task_item* task)
{
    // A missing key yields an empty text, 0 or false, so an incomplete object still loads.
    task->task_name = object.value("task_name").toString();
    task->is_duration = object.value("is_duration").toBool();
    task->start_time = object.value("start_time").toString();
    task->end_time = object.value("end_time").toString();
    task->duration = object.value("duration").toInt();
    task->microphone_id = object.value("microphone_id").toString();
    task->spaker_id = object.value("spaker_id").toString();
    task->end_dothing = object.value("end_dothing").toInt();
    task->task_state = object.value("task_state").toInt();
    task->is_open = object.value("is_open").toBool();
    task->task_area_options = object.value("task_area_options").toInt();
    // A shorter or missing array leaves the remaining flags false, because at() beyond the end
    // gives an undefined value.
    const QJsonArray days = object.value("repeat_date").toArray();
    // Entries beyond the eight flags are ignored.
    for (int i = 0; i < int(task->repeat_date.size()); ++i)
        task->repeat_date[i] = days.at(i).toBool();
    // Preset areas are worked out anew for the present screen, so a 720p task stays centred after
    // the resolution changes.
    task->task_area_rect =
        task_area(task->task_area_options, parse_area_text(object.value("task_area_rect").toString()), screen);
    // The monitor is cleared first, so that a task that is read into again does not keep an old
    // one.
    task->area_monitor.reset();
    const QJsonObject monitor = object.value(monitor_key).toObject();
    const QRect device = parse_area_text(monitor.value("device").toString());
    const QRect area = parse_area_text(monitor.value("area").toString());
    // An area text that cannot be parsed gives a null rectangle, which is not valid, and the task
    // then has no monitor. The output goes through double because toInt() would return 0 for ids
    // above the int range, while a double holds each 32-bit value exactly.
    if (task->task_area_options == task_area_custom && device.isValid() && area.isValid())
        task->area_monitor = task_monitor{quint32(monitor.value("output").toDouble()), device, area};
}

// The keys must match those in read_task_json(). The id is not among them, as it is the key of the
// database row, and neither is task_state, so a task read from this text starts out waiting.
QJsonObject write_task_json(const record_task_item& task)
{
    QJsonArray days;
    for (const bool day : task.repeat_date)
        days.append(day);
    QJsonObject object{
        {"is_open", task.is_open},
        {"task_name", task.task_name},
        {"duration", task.duration},
        {"start_time", task.start_time},
        {"end_time", task.end_time},
        {"is_duration", task.is_duration},
        {"microphone_id", task.microphone_id},
        {"spaker_id", task.spaker_id},
        {"task_area_options", task.task_area_options},
        {"end_dothing", task.end_dothing},
        {"task_area_rect", area_text(task.task_area_rect)},
        {"repeat_date", days},
    };
    // Beside the area as earlier versions read it.
    if (task.area_monitor) {
        // The cast is needed because QJsonValue has no constructor for quint32 and the call would
        // be ambiguous.
        object.insert(monitor_key, QJsonObject{{"output", qint64(task.area_monitor->output)},
                                               {"device", area_text(task.area_monitor->device)},
                                               {"area", area_text(task.area_monitor->area)}});
    }
    return object;
}

void record_task_config::load_tasks()
{
    QMap<QString, QString> rows;
    record_db::instance()->get_tasks(rows);
    const QSize screen = cwgt_utils::get_screen_rect(true).size();
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        auto* task = new record_task_item;
        // The row's key replaces the fresh id that the constructor made; without this, later
        // updates and deletions would not find the row.
        task->task_id = row.key();
        read_task_json(json_object_from_string(row.value()), screen, task);
        tasks.append(task);
    }
    sort_tasks();
}

record_task_item* record_task_config::create_task()
{
    return new record_task_item;
}

void record_task_config::add_task(record_task_item* task)
{
    if (tasks.contains(task))
        return;
    tasks.append(task);
    sort_tasks();
}

// Writes the database row only; the list is left to add_task().
bool record_task_config::insert_task(record_task_item* task)
{
    return record_db::instance()->insert_task(task->task_id, task_to_json(task));
}

bool record_task_config::update_task(record_task_item* task)
{
    return record_db::instance()->update_task(task->task_id, task_to_json(task));
}

bool record_task_config::store_task(record_task_item* task)
{
    return record_db::instance()->store_task(task->task_id, task_to_json(task));
}

bool record_task_config::delete_task(record_task_item* task)
{
    // The database goes first: if it fails, the task stays in the list and the two still agree.
    if (!record_db::instance()->delete_task(task->task_id))
        return false;
    tasks.removeOne(task);
    return true;
}

QString record_task_config::task_to_json(const record_task_item* task)
{
    return json_object_to_string(write_task_json(*task));
}

void record_task_config::sort_tasks()
{
    // Tasks with equal starts may come out in either order, since std::sort is not stable.
    std::sort(tasks.begin(), tasks.end(), earlier);
}

record_task_item* record_task_config::next_task(const QDateTime& now, const QDateTime& window_start)
{
    for (record_task_item* task : qAsConst(tasks)) {
        // A start that this tick is the first to reach is made before the task moves on.
        if (!is_due(task->start(), window_start, now))
            task->advance_to_next_occurrence(now);
    }
    // Moving tasks on changes their starts, and the walk below relies on the order to take the
    // first match as the earliest.
    sort_tasks();

    // A copy: the expiry signal reaches rows, which must not change the list under this walk.
    const QList<record_task_item*> all = tasks;
    record_task_item* next = nullptr;
    for (record_task_item* task : all) {
        const bool expired = task->check_expired(now, window_start); // also for the tasks after the first candidate
        // Switched-off, started and expired tasks are passed over, and so is one whose start text
        // gives no valid time.
        if (!next && !expired && task->is_open && task->is_waiting() && task->start().isValid())
            next = task;
    }
    return next;
}

record_task_item* record_task_config::next_task()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Outside the ticks there is no previous tick to measure from, so the window is the last
    // second.
    return next_task(now, now.addSecs(-1));
}

void record_task_config::start_timer()
{
    // Stopping first prevents two timers from ticking at once; it also hides the countdown until
    // the next tick.
    stop_timer();
    timer = new QTimer(this);
    // A coarse timer may be 5 % off, which is 50 ms for each tick here.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &record_task_config::on_timer);
    // The wall-clock time and the steady clock are set together because on_timer() compares the
    // two intervals.
    previous_tick = QDateTime::currentDateTime();
    steady.start();
    timer->start(tick_ms);
}

void record_task_config::stop_timer()
{
    if (timer) {
        timer->stop();
        // Receivers of the countdown may call this while the timer is still emitting timeout, so
        // it is deleted only when control returns to the event loop.
        timer->deleteLater();
        timer = nullptr;
    }
    emit sig_visible_title_cutdown(false);
}

void record_task_config::on_timer()
{
    const QDateTime now = QDateTime::currentDateTime();
    // restart() returns the milliseconds since the last tick and begins the next interval. This
    // and previous_tick are brought up to date before the early returns, so that after a recording
    // the window reaches back one tick and not over the whole recording.
    const QDateTime window_start = due_window_start(previous_tick, steady.restart(), now);
    previous_tick = now;

    const global_settings* settings = global_settings::instance();
    if (settings->is_task_recording || settings->is_recording)
        return; // starts that fall into a recording stay missed

    record_task_item* task = next_task(now, window_start);
    if (!task) {
        emit sig_visible_title_cutdown(false);
        return;
    }
    const QDateTime start = task->start();
    const bool due = is_due(start, window_start, now);
    // The start is compared as well as the task, so a repeating task is offered again at its next
    // occurrence.
    if (due && offered_task == task && offered_start == start)
        return;
    if (due) {
        offered_task = task;
        offered_start = start;
    }
    // A due start may already lie slightly in the past, so it is reported as exactly 0, the value
    // that tells the receiver to start.
    const qint64 seconds = due ? 0 : seconds_until(start, now);
    // The countdown appears only within the last day: a task 25 hours away keeps it hidden.
    if (seconds < 0 || seconds >= seconds_per_day)
        emit sig_visible_title_cutdown(false);
    else
        emit sig_record_task_cutdown(seconds, task);
}

void record_task_config::delay_following_tasks(const QDateTime& end, const QDate& today)
{
    for (record_task_item* task : qAsConst(tasks)) {
        if (!task->is_open || !task->is_waiting())
            continue;
        // A repeating task that has today among its days keeps its time; one that does not is
        // treated like a one-time task.
        if (task->is_repeat() && repeats_on(task->repeat_date, today))
            continue;
        // The list is not sorted again after the shifts below; next_task() does that before it
        // picks.
        if (!starts_right_after(end, task->start()))
            continue;
        task->start_time = format_task_time(task->start().addSecs(follow_gap_seconds));
        task->end_time = format_task_time(parse_task_time(task->end_time).addSecs(follow_gap_seconds));
        task->duration += follow_gap_seconds;
    }
}
