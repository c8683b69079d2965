#pragma once

#include <QDateTime>

/// When a scheduled task starts.
struct task_start {
    QString time; ///< "yyyy-MM-dd hh:mm:ss"; of a repeating task only the time of day counts.
    bool repeats = false;
    bool repeats_today = false;
};

/// Whether a recording begun at `now` would soon run into the task: it starts in less than ten minutes, or it is a
/// one-time task whose start has passed.
bool is_task_near(const task_start& task, const QDateTime& now);
