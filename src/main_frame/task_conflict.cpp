#include "main_frame/task_conflict.h"

bool is_task_near(const task_start& task, const QDateTime& now)
{
    constexpr int near_seconds = 600;

    const QDateTime start = QDateTime::fromString(task.time, "yyyy-MM-dd hh:mm:ss");
    // Whole seconds on both sides, as the user reads them from the clock.
    if (!task.repeats)
        return now.addMSecs(-now.time().msec()).secsTo(start) < near_seconds;

    const int seconds = now.time().secsTo(start.time());
    return task.repeats_today && seconds > 0 && seconds < near_seconds;
}
