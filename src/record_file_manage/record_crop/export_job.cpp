#include "record_file_manage/record_crop/export_job.h"

#include "platform/base/child_process.h"
#include "utils/file_utils.h"
#include "utils/flac_repair.h"
#include "utils/glog_wrapper.h"
#include "vesk_core/MediaProbe.h"
#include "vesk_core/media_programs.h"

#include <QFileInfo>
#include <QtConcurrentRun>

#include <algorithm>
#include <limits>

namespace {

constexpr int logged_error_bytes = 500;

/// Off the interface's thread there is time for a busy machine, and for reading the packets of a large file.
int probe_timeout_ms(const QString& file)
{
    constexpr qint64 least_ms = 60000;
    constexpr qint64 bytes_per_ms = 10000;
    return int(std::min<qint64>(least_ms + QFileInfo(file).size() / bytes_per_ms, std::numeric_limits<int>::max()));
}

/// How far a new file's picture or sound may be from the length it should have: a frame or a packet at each end,
/// an encoder's padding, and a little more on a long stretch.
double length_tolerance(double seconds)
{
    return 0.3 + 0.01 * seconds;
}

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
    MediaProbe output(MediaProbe::Decoding::check, MediaProbe::Stretch{});
    if (!output.run(m_plan.output, probe_timeout_ms(m_plan.output))) {
        LOG(INFO) << "export failed, the new file " << (output.fileUnreadable() ? "is no media" : "cannot be probed")
                  << ":" << m_plan.output;
        return false;
    }
    if (m_plan.holds == content::picture) {
        if (output.videoDecodes())
            return true;
        LOG(INFO) << "export failed, the new file has no picture that decodes:" << m_plan.output;
        return false;
    }

    // The source's packets tell what the stretch holds, whatever its headers say: a length or a time scale that is
    // wrong there must not pass a file with a fraction of the sound for a whole one. A stretch may hold only one of
    // picture and sound, as one after the sound's end.
    MediaProbe source(MediaProbe::Decoding::check, {m_plan.from, m_plan.to});
    if (!source.run(m_plan.source, probe_timeout_ms(m_plan.source))) {
        LOG(INFO) << "export failed, the source cannot be probed:" << m_plan.source;
        return false;
    }
    const bool sound_counts = m_plan.holds == content::sound || source.audioDecodes();
    const double sound = sound_counts ? source.audioHeld() : 0;
    const double picture = m_plan.holds == content::sound ? 0 : source.videoHeld();
    if (sound <= 0 && picture <= 0) {
        LOG(INFO) << "export failed, the stretch holds neither picture nor sound:" << m_plan.source;
        return false;
    }
    const double asked = m_plan.to >= 0 ? m_plan.to - m_plan.from : -1;
    // Sound alone is what an extraction is for; a moment of one kind beside the other may be lost on the way.
    const auto holds = [&](const char* kind, double wanted, bool decodes, double held, bool is_the_point) {
        if (!is_the_point && wanted <= length_tolerance(0))
            return true;
        if (!decodes) {
            LOG(INFO) << "export failed, the new file has no " << kind << " that decodes:" << m_plan.output;
            return false;
        }
        if (held < wanted - length_tolerance(wanted) || (asked >= 0 && held > asked + length_tolerance(asked))) {
            LOG(INFO) << "export failed, the new file holds " << held << " s of " << kind << " for " << wanted
                      << " s:" << m_plan.output;
            return false;
        }
        return true;
    };
    const bool only_sound = m_plan.holds == content::sound;
    return holds("picture", picture, output.videoDecodes(), output.videoHeld(), false) &&
           holds("sound", sound, output.audioDecodes(), output.audioHeld(), only_sound);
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
