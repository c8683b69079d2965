#pragma once

#include "record_file_manage/record_crop/export_plan.h"

#include <QFutureWatcher>

#include <atomic>

/// Carries out an export_plan on a pool thread. It never touches a file that was there before, and leaves no output
/// behind unless it succeeds: when the new file holds what the plan asks of it. Destroying a running job stops it.
class export_job : public QObject
{
    Q_OBJECT

public:
    explicit export_job(export_plan plan);
    ~export_job() override;

    void start();
    /// sig_finished follows shortly. A job that was all but done may still succeed.
    void stop() { m_stop = true; }

signals:
    /// A percentage. Comes from the job's thread.
    void sig_progress(int progress);
    void sig_finished(bool succeeded);

private:
    bool run();
    /// Whether the output holds what the plan asks of it. Probes the output, and the source where that depends on it.
    bool holds_what_was_asked() const;
    bool copy() const;
    bool transcode();

    const export_plan m_plan;
    std::atomic<bool> m_stop{false};
    QFutureWatcher<bool> m_watcher;
};
