/*
 * Passes sound from the thread that delivers it to an encoder thread through a bounded queue, and
 * writes the resulting packets to a file. open prepares file and encoder and starts the thread;
 * push_audio appends copies under the mutex, and the thread takes the whole queue at once and
 * encodes it without the lock. stop raises m_stopped, waits until the thread has finished with the
 * rest, and then writes the trailer.
 */
#include "record_sdk/audio_record.h"

#include <glog/logging.h>
#include <media-io/audio-io.h>

namespace {

// A mebibyte for each channel: more than five seconds.
constexpr size_t queue_capacity = 1024 * 1024 / sizeof(float);

bool log_failure(const std::string& message)
{
    LOG(INFO) << message;
    return false;
}

} // namespace

audio_record::audio_record(QObject* parent) : QObject(parent)
{
    // Counts the encoded packets, not the container's own bytes, and rounds down: 2047 bytes are
    // reported as 1.
    connect(&m_size_reporter, &QTimer::timeout, this,
            [this] { emit sig_record_file_size({}, m_bytes_written / 1024); });
}

audio_record::~audio_record()
{
    stop();
}

bool audio_record::open(const std::string& path, int sample_rate, int bitrate_kbps)
{
    // m_opened is set even if set_up fails, so a second call is refused in either case.
    if (std::exchange(m_opened, true) || !set_up(path, sample_rate, bitrate_kbps))
        return false;
    // Must precede the thread's start: with the flag still true and the queue empty, the thread
    // would end at once.
    m_stopped = false;
    m_thread = std::thread(&audio_record::encode_until_stopped, this);
    return true;
}

bool audio_record::set_up(const std::string& path, int sample_rate, int bitrate_kbps)
{
    if (!av_guess_format(nullptr, path.c_str(), nullptr))
        return log_failure("av_guess_format failed:" + path);
    if (!m_file.create(path))
        return log_failure("avformat_alloc_output_context2 failed:" + path);

    // The container comes first because it decides the codec and whether the encoder must produce
    // a global header, and both have to be known before the encoder opens.
    deskmedia::AudioEncoder::Settings settings;
    settings.codec = avcodec_find_encoder(m_file.container().audio_codec);
    settings.input_rate = sample_rate;
    settings.bitrate_kbps = bitrate_kbps;
    settings.global_header = m_file.needs_global_header();
    if (!settings.codec)
        return log_failure("not find avcodec encoder" + path);
    if (const int error = m_encoder.open(settings); error < 0)
        return log_failure("Failed to open codec:" + deskmedia::error_text(error));

    if (!m_file.add_stream(*m_encoder.context()))
        return log_failure("fail to create new stream" + path);
    if (!m_file.open_file())
        return log_failure("avio_open failed");
    if (!m_file.write_header())
        return log_failure("fail to write header");
    return true;
}

void audio_record::push_audio(const audio_data* data)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return;
    // A block is taken whole or not at all. With 4-byte floats the limit is 262144 samples: 262000
    // queued and 480 more would exceed it, so those 480 are dropped.
    if (m_queue[0].size() + data->frames > queue_capacity) {
        m_dropped_samples += data->frames;
        return;
    }
    // Every channel grows by the same count, which is why testing m_queue[0] is enough elsewhere.
    for (size_t channel = 0; channel < m_queue.size(); ++channel) {
        const auto* samples = reinterpret_cast<const float*>(data->data[channel]);
        m_queue[channel].insert(m_queue[channel].end(), samples, samples + data->frames);
    }
    m_wake.notify_one();
}

// Waits for samples. Empty once the recording has stopped and nothing is left.
audio_record::planes audio_record::take_queued()
{
    std::unique_lock lock(m_mutex);
    // After a stop the first call still returns what was queued; the next one returns empty
    // planes, which end the encoding loop.
    m_wake.wait(lock, [this] { return m_stopped || !m_queue[0].empty(); });
    planes taken = std::exchange(m_queue, {});
    const size_t dropped = std::exchange(m_dropped_samples, 0);
    lock.unlock();

    LOG_IF(INFO, dropped > 0) << "audio queue full, samples dropped:" << dropped;
    return taken;
}

void audio_record::encode_until_stopped()
{
    const deskmedia::PacketSink write = [this](AVPacket* packet) {
        // The size must be read before the write, which takes over the packet's data and leaves it
        // blank.
        m_bytes_written += packet->size;
        return m_file.write(packet);
    };
    for (planes block = take_queued(); !block[0].empty(); block = take_queued()) {
        const float* const samples[] = {block[0].data(), block[1].data()};
        if (const int error = m_encoder.encode(samples, static_cast<int>(block[0].size()), write); error < 0) {
            LOG(INFO) << "audio record failed:" << deskmedia::error_text(error);
            // Makes push_audio refuse further sound. The thread stays joinable, so stop() still
            // joins it and finishes the file.
            m_stopped = true;
            return;
        }
    }
    LOG(INFO) << "flush encoder start";
    m_encoder.drain(write);
    LOG(INFO) << "flush encoder finish";
}

void audio_record::stop()
{
    m_size_reporter.stop();
    // True before a successful open and after an earlier stop, so the destructor does not write a
    // second trailer.
    if (!m_thread.joinable())
        return;
    {
        // Without the lock the flag could change between the thread's test and its sleep, and the
        // wake-up would be lost.
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_one();
    m_thread.join();
    write_audio_tailr();
}

void audio_record::write_audio_tailr()
{
    LOG(INFO) << "write_audio_tailr";
    const bool finished = m_file.finish();
    LOG(INFO) << (finished ? "write_audio_tailr clear finish" : "write_audio_tailr failed");
}

void audio_record::start_size_reporter()
{
    if (!m_stopped)
        m_size_reporter.start(std::chrono::seconds(1));
}
