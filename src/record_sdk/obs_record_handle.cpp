/*
 * Runs one libobs output that writes a recording, from its settings to its end. The two start
 * methods build settings for video or sound and hand them to start_output(); stop() only asks for
 * the end, while finish() also waits for it. The end is reported through on_output_stopped(),
 * which stores a failure under a mutex before it emits sig_finished. A handle serves one
 * recording, as nothing here clears m_stop_requested or m_drawing_failed.
 */
#include "record_sdk/obs_record_handle.h"

#include "platform/deskmedia/deskmedia.h"
#include "record_sdk/hw_encoders.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/output_settings.h"
#include "utils/global_settings.h"

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr quint64 kibibyte = 1024;

void log_rule()
{
    LOG(INFO) << std::string(64, '-');
}

} // namespace

obs_record_handle::obs_record_handle(QObject* parent) : QObject(parent)
{
    m_size_poller.setInterval(1s);
    connect(&m_size_poller, &QTimer::timeout, this, &obs_record_handle::report_size);
}

obs_record_handle::~obs_record_handle()
{
    // libobs holds a plain pointer to this object for its stop signal, so the object must not go
    // before the output is inactive.
    finish();
}

bool obs_record_handle::start_video_output(int quality, int audio_bitrate_kbps, const QString& path)
{
    const global_settings* settings = global_settings::instance();

    video_output_request request;
    request.path = path;
    request.format = settings->video_format;
    request.quality = quality;
    request.audio_bitrate_kbps = audio_bitrate_kbps;
    request.fps = parse_frame_rate(settings->video_fps);
    request.size = obs_core::picture_size();
    request.hardware = settings->is_hwrdware;
    // The hardware encoders are probed only when the settings ask for one.
    request.encoder = request.hardware ? probe_hw_encoder() : hw_encoder_none;

    const OBSDataAutoRelease output_settings = video_output_settings(request);
    const bool started = start_output(output_settings, "video");
    // Only a start that worked sets the receiver, so after a failed one finish() has none to take
    // away.
    if (started)
        watch_drawing();
    LOG(INFO) << "filename:" << qUtf8Printable(path)
              << ",setting:" << obs_data_get_string(output_settings, deskmedia::key::video_settings);
    log_rule();
    return started;
}

bool obs_record_handle::start_audio_output(int audio_bitrate_kbps, const QString& path)
{
    const global_settings* settings = global_settings::instance();
    const bool started = start_output(
        audio_output_settings(path, settings->audio_format, audio_bitrate_kbps, settings->audi_sample_rate.toInt()),
        "audio");
    log_rule();
    return started;
}

bool obs_record_handle::start_output(obs_data_t* settings, const char* kind)
{
    LOG(INFO) << "------------------------ start " << kind << " record --------------------------";
    m_output = obs_output_create(deskmedia::id::file_output, "adv_ffmpeg_output", settings, nullptr);
    obs_output_set_mixers(m_output, 1); // a mask: the first mix only
    obs_output_set_media(m_output, obs_get_video(), obs_get_audio());
    // Connected before the start, so that an output that breaks at once is still heard.
    m_stop_signal.Connect(obs_output_get_signal_handler(m_output), "stop", on_output_stopped, this);
    if (obs_output_start(m_output))
        return true;

    const char* error = obs_output_get_last_error(m_output);
    LOG(INFO) << "obs_output_start failed" << (error ? error : "");
    return false;
}

void obs_record_handle::stop()
{
    m_size_poller.stop();
    // The flag is set even when the output is not active, and it keeps start_size_poller() from
    // starting the timer again. A later call, such as finish() after stop(), does not ask libobs
    // twice.
    if (!std::exchange(m_stop_requested, true) && is_active())
        obs_output_stop(m_output);
}

void obs_record_handle::finish()
{
    // The receiver captures this object. Clearing it waits for a line that is being delivered, so
    // none can reach the handle afterwards.
    if (std::exchange(m_watching_drawing, false))
        obs_core::watch_drawing({});
    stop();
    // libobs offers nothing to wait on: its signals all come before the output turns inactive.
    while (is_active())
        std::this_thread::sleep_for(2ms);
}

void obs_record_handle::pause(bool pause)
{
    if (is_active())
        deskmedia::set_paused(m_output, pause);
}

bool obs_record_handle::is_active() const
{
    return m_output && obs_output_active(m_output);
}

bool obs_record_handle::draws_on_canvas() const
{
    return m_output && deskmedia::draws_on_canvas(m_output);
}

quint64 obs_record_handle::total_bytes() const
{
    return m_output ? obs_output_get_total_bytes(m_output) : 0;
}

QString obs_record_handle::failure() const
{
    const std::lock_guard lock(m_failure_mutex);
    return m_failure;
}

void obs_record_handle::start_size_poller()
{
    // A call that comes after stop() must not bring the timer back. The first report is made by
    // hand below, as the timer would give it only after a second.
    if (m_stop_requested || m_size_poller.isActive())
        return;
    m_size_poller.start();
    report_size();
}

void obs_record_handle::report_size()
{
    const quint64 bytes = total_bytes();
    // Whole kibibytes, rounded down: 1535 bytes are reported as 1.
    emit sig_record_file_size({}, static_cast<qlonglong>(bytes / kibibyte));
}

/// A picture that libobs could not draw is a failure of the recording: the file would keep a wrong picture or none.
void obs_record_handle::watch_drawing()
{
    m_watching_drawing = true;
    obs_core::watch_drawing([this](const std::string& line) {
        // The line arrives on the thread that drew, so it is copied and queued to this object's
        // thread. Qt drops the queued call if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, text = QString::fromStdString(line)] { on_drawing_failed(text); }, Qt::QueuedConnection);
    });
}

void obs_record_handle::on_drawing_failed(const QString& line)
{
    // Only the first line counts, as drawing may fail again with each frame. One that was queued
    // before the output ended is ignored.
    if (std::exchange(m_drawing_failed, true) || !is_active())
        return;
    LOG(INFO) << "the picture could not be drawn:" << qUtf8Printable(line);
    deskmedia::fail(m_output, tr("The picture of the recording could not be drawn.").toUtf8().constData());
}

int obs_record_handle::lower_by_distance(int value, int dx, int dy)
{
    constexpr double reach = 2000;
    constexpr double most = 10;
    // The nearer, the more is taken off: 10 at distance 0, 5 at (600, 800), which is 1000 away,
    // and nothing from 2000 on. The cast drops fractions, so 1900 away also takes off nothing.
    return value - static_cast<int>(most * (1 - std::min(std::hypot(dx, dy), reach) / reach));
}

void obs_record_handle::on_output_stopped(void* self, calldata_t* data)
{
    auto* handle = static_cast<obs_record_handle*>(self);
    if (const long long code = calldata_int(data, "code"); code != OBS_OUTPUT_SUCCESS) {
        // A missing text gives an empty string, and the code stands in for it, as in "output error
        // -4".
        const QString reason = calldata_string(data, "last_error");
        const std::lock_guard lock(handle->m_failure_mutex);
        handle->m_failure = reason.isEmpty() ? QStringLiteral("output error %1").arg(code) : reason;
    }
    // The lock has ended with the block above, so a slot that runs directly can call failure()
    // without a deadlock and finds the reason in place.
    emit handle->sig_finished();
}
