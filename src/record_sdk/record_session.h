#pragma once

#include "platform/desktop/power.h"
#include "record_sdk/obs_core.h"
#include "record_sdk/obs_record_handle.h"
#include "record_sdk/raw_audio_tap.h"
#include "record_sdk/recording_clock.h"

#include <QObject>

#include <memory>
#include <optional>

/// The current recording, from its start until its file is closed. Keeps the computer awake meanwhile.
class record_session : public QObject
{
    Q_OBJECT

public:
    bool start_video(int quality, int audio_bitrate_kbps, const QString& path);
    bool start_audio(const QString& path, int sample_rate, int audio_bitrate_kbps);
    /// Returns at once; sig_stopped follows.
    void stop();
    /// Stops, waits for the file and emits sig_stopped. Does nothing without a recording.
    void finish();
    void pause(bool pause);
    void set_raw_audio_paused(bool paused);
    bool is_recording() const;
    /// Whether a running recording records the canvas's picture, not only sound.
    bool records_picture() const { return is_recording() && m_canvas; }
    /// What the file holds, and what is encoded and waits to go into it.
    quint64 size_bytes() const;
    /// The time recorded since the output started, without the pauses; after the end, the time that the recording
    /// reached.
    qint64 recorded_ms() const { return m_clock.elapsed_ms(); }

signals:
    void sig_failed(const QString& reason);
    void sig_stopped(const QString& path);
    void sig_record_file_size(const QString& file, qlonglong size);

private:
    void create_handle();
    bool conclude_start(bool started, const QString& path);

    QString m_record_path;
    std::optional<platform::keep_awake> m_keep_awake;
    std::optional<canvas_hold> m_canvas;      ///< while a picture is recorded
    std::optional<canvas_rest> m_canvas_rest; ///< while the picture is recorded without the canvas
    std::unique_ptr<obs_record_handle> m_record_handle;
    std::unique_ptr<raw_audio_tap> m_raw_audio;
    recording_clock m_clock;
};
