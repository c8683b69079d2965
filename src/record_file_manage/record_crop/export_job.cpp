#include "record_file_manage/record_crop/export_job.h"

#include "platform/base/child_process.h"
#include "utils/file_utils.h"
#include "utils/flac_repair.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/MediaProbe.h"
#include "vesk_core/media_programs.h"

#include <QFileInfo>
#include <QtConcurrentRun>

namespace {
constexpr int logged_error_bytes = 500;
/// Off the interface's thread there is time for a busy machine.
constexpr int probe_timeout_ms = 60000;
} // namespace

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

    // The transcoder finishes without an error when it had nothing to encode: a source cut off where its media data
    // begins leaves a file of headers alone.
    const bool written = (m_plan.options.isEmpty() ? copy() : transcode()) && QFileInfo(m_plan.output).size() > 0 &&
                         !m_stop && holds_what_was_asked();
    if (written)
        repair_flac(m_plan.output, [this] { return m_stop.load(); });
    if (written && !m_stop)
        return true;
    QFile::remove(m_plan.output);
    return false;
}

bool export_job::holds_what_was_asked() const
{
    using content = export_plan::content;
    if (m_plan.holds == content::copied_bytes)
        return true;
    MediaProbe output(MediaProbe::Decoding::check);
    if (!output.run(m_plan.output, probe_timeout_ms)) {
        LOG(INFO) << "export failed, the new file " << (output.fileUnreadable() ? "is no media" : "cannot be probed")
                  << ":" << m_plan.output;
        return false;
    }
    bool sound = m_plan.holds == content::sound;
    if (m_plan.holds == content::picture_and_sound_of_source) {
        MediaProbe source(MediaProbe::Decoding::check);
        sound = source.run(m_plan.source, probe_timeout_ms) && source.audioDecodes();
    }
    const bool picture = m_plan.holds != content::sound;
    if (picture && !output.videoDecodes()) {
        LOG(INFO) << "export failed, the new file has no picture that decodes:" << m_plan.output;
        return false;
    }
    if (sound && !output.audioDecodes()) {
        LOG(INFO) << "export failed, the new file has no sound that decodes:" << m_plan.output;
        return false;
    }
    return true;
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
