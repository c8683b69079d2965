#include "record_file_manage/record_crop/export_job.h"

#include "platform/base/child_process.h"
#include "utils/file_utils.h"
#include "utils/flac_repair.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/media_programs.h"

#include <QFileInfo>
#include <QtConcurrentRun>

namespace {
constexpr int logged_error_bytes = 500;
}

export_job::export_job(export_plan plan) : m_plan(std::move(plan))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] { emit sig_finished(m_watcher.result()); });
}

export_job::~export_job()
{
    stop();
    m_watcher.waitForFinished();
}

void export_job::start()
{
    m_watcher.setFuture(QtConcurrent::run([this] { return run(); }));
}

bool export_job::run()
{
    const QFileInfo output(m_plan.output);
    if (output.exists() || output.isSymLink() || !file_utils::create_floder(output.absolutePath()))
        return false;

    const bool written = (m_plan.options.isEmpty() ? copy() : transcode()) && QFileInfo(m_plan.output).size() > 0;
    if (written)
        repair_flac(m_plan.output, [this] { return m_stop.load(); });
    if (written && !m_stop)
        return true;
    QFile::remove(m_plan.output);
    return false;
}

bool export_job::copy() const
{
    if (QFile::copy(m_plan.source, m_plan.output))
        return true;
    LOG(INFO) << "Failed to copy file:" << m_plan.output;
    return false;
}

bool export_job::transcode()
{
    platform::program_options options;
    options.ends_with_program = true;
    options.is_cancelled = [this] { return m_stop.load(); };
    options.on_errors = [this](const QByteArray& text) {
        if (const std::optional<int> progress = parse_progress(text, m_plan.seconds))
            emit sig_progress(*progress);
    };

    // Absolute paths cannot be taken for options or protocols.
    QStringList arguments{"-i", QFileInfo(m_plan.source).absoluteFilePath()};
    arguments << m_plan.options << QFileInfo(m_plan.output).absoluteFilePath();
    const platform::program_result result = platform::run_program(transcode_program(), arguments, options);
    if (!result.succeeded() && !m_stop)
        LOG(INFO) << "export failed:" << result.description() << ' ' << result.errors.right(logged_error_bytes).data();
    return result.succeeded();
}
