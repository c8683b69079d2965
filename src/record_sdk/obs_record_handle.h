#pragma once

#include <obs.hpp>

#include <QObject>
#include <QTimer>

#include <mutex>

/// One recording through a libobs file output. Destroying it finishes the file.
class obs_record_handle : public QObject
{
    Q_OBJECT

public:
    explicit obs_record_handle(QObject* parent = nullptr);
    ~obs_record_handle() override;

    /// Both answer whether the file opened. Format, frame rate and sample rate come from the settings.
    bool start_video_output(int quality, int audio_bitrate_kbps, const QString& path);
    bool start_audio_output(int audio_bitrate_kbps, const QString& path);

    /// Asks the output to stop; it stays active until the file is closed.
    void stop();
    /// Stops and blocks until the file is closed.
    void finish();
    void pause(bool pause);
    bool is_active() const;
    /// Whether the running recording's pictures come through libobs's canvas.
    bool draws_on_canvas() const;
    /// What the file holds, and what is encoded and waits to go into it.
    quint64 total_bytes() const;
    /// Why the output ended by itself; empty when it did not.
    QString failure() const;

    /// Emits sig_record_file_size every second until the stop.
    void start_size_poller();

    /// Lowers value by 10 at distance 0, fading to nothing at distance 2000.
    static int lower_by_distance(int value, int dx, int dy);

signals:
    /// The file is closed. Emitted on a thread of the output.
    void sig_finished();
    void sig_record_file_size(const QString& file, qlonglong size);

private:
    bool start_output(obs_data_t* settings, const char* kind);
    void report_size();
    static void on_output_stopped(void* self, calldata_t* data);
    void watch_drawing();
    void on_drawing_failed(const QString& line);

    mutable std::mutex m_failure_mutex;
    QString m_failure;
    bool m_stop_requested = false;
    bool m_drawing_failed = false;
    bool m_watching_drawing = false;
    QTimer m_size_poller;
    OBSOutputAutoRelease m_output;
    OBSSignal m_stop_signal;
};
