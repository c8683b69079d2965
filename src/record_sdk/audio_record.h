#pragma once

#include "platform/deskmedia/audio_encoder.h"
#include "record_sdk/av_utils.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

struct audio_data;

/// Encodes planar float stereo on a thread of its own, into the container that the file's suffix names.
/// It records once; destroying it finishes the file.
class audio_record : public QObject
{
    Q_OBJECT

public:
    explicit audio_record(QObject* parent = nullptr);
    ~audio_record() override;

    /// Answers whether the recording started; a failure is logged.
    bool open(const std::string& path, int sample_rate, int bitrate_kbps);
    /// For the sound thread: only copies. Samples that find the queue full are dropped.
    void push_audio(const audio_data* data);
    /// Encodes what is queued and finishes the file.
    void stop();
    bool is_stopped() const { return m_stopped; }

    /// Emits sig_record_file_size, in kibibytes, every second until the stop.
    void start_size_reporter();

signals:
    void sig_record_file_size(const QString& file, qlonglong size);

private:
    using planes = std::array<std::vector<float>, deskmedia::AudioEncoder::channels>;

    bool set_up(const std::string& path, int sample_rate, int bitrate_kbps);
    void encode_until_stopped();
    planes take_queued();
    void write_audio_tailr();

    deskmedia::AudioEncoder m_encoder;
    single_stream_file m_file;
    bool m_opened = false;
    std::atomic<qint64> m_bytes_written = 0;
    QTimer m_size_reporter;

    std::mutex m_mutex; ///< guards the queue
    std::condition_variable m_wake;
    std::atomic_bool m_stopped = true;
    planes m_queue;
    size_t m_dropped_samples = 0;
    std::thread m_thread;
};
