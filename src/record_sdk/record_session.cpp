/*
 * Runs one recording at a time, through either an obs_record_handle or, for raw sound, a
 * raw_audio_tap. Both starts first finish what is running, then let conclude_start() keep or undo
 * the new one. stop() only asks a handle to end; its sig_finished comes back through the event
 * loop and leads to finish(), which releases everything and emits sig_stopped.
 */
#include "record_sdk/record_session.h"

#include "record_sdk/output_settings.h"

#include <QPointer>

#include <glog/logging.h>

namespace {

constexpr char raw_audio_suffix[] = "none";

} // namespace

bool record_session::start_video(int quality, int audio_bitrate_kbps, const QString& path)
{
    // Closes a running recording first, which emits sig_stopped for its path before the new one
    // exists.
    finish();
    // Held before the output starts; conclude_start() lets it go again if the start fails.
    m_canvas.emplace();
    create_handle();
    if (!conclude_start(m_record_handle->start_video_output(quality, audio_bitrate_kbps, path), path))
        return false;
    // On a software renderer drawing the canvas is dear, and a recording that takes the screen's pixels straight does
    // not look at it.
    if (!m_record_handle->draws_on_canvas())
        m_canvas_rest.emplace();
    return true;
}

bool record_session::start_audio(const QString& path, int sample_rate, int audio_bitrate_kbps)
{
    finish();
    if (lower_suffix(path) != raw_audio_suffix) {
        create_handle();
        return conclude_start(m_record_handle->start_audio_output(audio_bitrate_kbps, path), path);
    }
    m_raw_audio = std::make_unique<raw_audio_tap>(path, sample_rate, audio_bitrate_kbps);
    connect(&m_raw_audio->recorder(), &audio_record::sig_record_file_size, this, &record_session::sig_record_file_size);
    // The tap's constructor returns no result, so its recorder's state tells whether it started.
    return conclude_start(is_recording(), path);
}

void record_session::create_handle()
{
    m_record_handle = std::make_unique<obs_record_handle>();
    const QPointer<obs_record_handle> handle = m_record_handle.get();
    connect(handle, &obs_record_handle::sig_record_file_size, this, &record_session::sig_record_file_size);
    // By the time this arrives, the next recording may have taken the handle's place.
    const auto finish_if_current = [this, handle] {
        if (handle)
            finish();
    };
    // Queued because the signal comes from a thread of the output, and finish() destroys the very
    // handle that sent it.
    connect(handle, &obs_record_handle::sig_finished, this, finish_if_current, Qt::QueuedConnection);
}

bool record_session::conclude_start(bool started, const QString& path)
{
    if (!started) {
        m_record_handle.reset();
        m_raw_audio.reset();
        m_canvas.reset();
        return false;
    }
    // Set only on success.
    m_record_path = path;
    m_clock.start();
    m_keep_awake.emplace(tr("Recording"));
    return true;
}

void record_session::stop()
{
    // Raw sound has no delayed stop, so it ends right here.
    if (!m_record_handle) {
        finish();
        return;
    }
    LOG(INFO) << "obs manage call stop record";
    m_record_handle->stop();
    m_clock.stop(); // the file ends here
}

void record_session::finish()
{
    // Keeps sig_stopped to one per recording when finish() is called again.
    if (!m_record_handle && !m_raw_audio)
        return;

    QString failure;
    if (m_record_handle) {
        m_record_handle->finish();
        // Read after the file is closed, when the outcome is settled, and before the handle is
        // gone.
        failure = m_record_handle->failure();
        m_record_handle.reset();
        LOG(INFO) << "obs manage delete m_record_handle";
    }
    m_raw_audio.reset();
    // Only after the handle, which may draw on the canvas until its file is closed.
    m_canvas.reset();
    m_canvas_rest.reset();
    m_keep_awake.reset();
    m_clock.stop();

    // A receiver may start the next recording.
    const QString path = m_record_path;
    if (!failure.isEmpty()) {
        LOG(INFO) << "recording failed:" << qUtf8Printable(failure);
        emit sig_failed(failure);
    }
    emit sig_stopped(path);
}

void record_session::pause(bool pause)
{
    if (!m_record_handle || !m_record_handle->is_active())
        return;
    m_record_handle->pause(pause);
    m_clock.set_paused(pause);
}

void record_session::set_raw_audio_paused(bool paused)
{
    if (!m_raw_audio)
        return;
    m_raw_audio->set_paused(paused);
    m_clock.set_paused(paused);
}

bool record_session::is_recording() const
{
    if (m_record_handle)
        return m_record_handle->is_active();
    return m_raw_audio && !m_raw_audio->recorder().is_stopped();
}

quint64 record_session::size_bytes() const
{
    // Raw sound counts as 0 here; its size is reported through sig_record_file_size.
    return m_record_handle ? m_record_handle->total_bytes() : 0;
}
