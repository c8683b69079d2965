/*
 * Opens a camera through FFmpeg, decodes its video stream on a separate thread and hands the
 * converted pictures to a callback. camera_capture holds at most one reader, which owns everything
 * that belongs to one opening. The reader's start does the setup on the caller's thread, under a
 * deadline; from then on the reading thread works with the input and the decoder. Destroying the
 * reader raises the stop flag and joins that thread, and this is how a camera is closed.
 */
#include "record_sdk/camera_capture.h"

#include "platform/desktop/cameras.h"
#include "record_sdk/av_utils.h"
#include "record_sdk/device_config.h"
#include "record_sdk/rgba_converter.h"
#include "utils/glog_wrapper.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <atomic>
#include <thread>

extern "C" {
#include <libavdevice/avdevice.h>
}

using namespace std::chrono_literals;

namespace {

// A camera that opens and then stays silent must not hold the GUI thread for ever.
constexpr auto open_timeout = 8s;
constexpr auto poll_interval = 4ms;
constexpr auto count_interval = 10s;

} // namespace

// One opening of a camera: its input, its decoder and the thread that runs them.
class camera_capture::reader
{
public:
    explicit reader(frame_callback callback) : m_callback(std::move(callback)) {}

    ~reader()
    {
        // The flag ends the loop in run() and also makes is_interrupted abort a blocking FFmpeg
        // call. The join has to happen here, before the members that the thread uses are
        // destroyed. After a failed start there is no thread to join.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // Null on success, else what failed.
    const char* start(const QString& name, const QString& resolution, int fps)
    {
        if (!open_input(name, resolution, fps))
            return "avformat_open_input error";
        if (avformat_find_stream_info(m_format_ctx.get(), nullptr) < 0)
            return "AVFormat Find Stream Info Error!";
        m_video_index = av_find_best_stream(m_format_ctx.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_video_index < 0)
            return "m_video_index < 0";
        const AVStream& stream = *m_format_ctx->streams[m_video_index];
        if (!avcodec_find_decoder(stream.codecpar->codec_id))
            return "avcodec find decoder failed";
        m_codec_ctx = open_decoder(stream);
        if (!m_codec_ctx)
            return "open avcodec failed";

        // The deadline is for the opening only: left in place, it would make is_interrupted abort
        // reads once it expired. It is lifted before the thread starts, so the two threads never
        // touch it at the same time.
        m_open_deadline = QDeadlineTimer::Forever;
        m_thread = std::thread(&reader::run, this);
        return nullptr;
    }

private:
    bool open_input(const QString& name, const QString& resolution, int fps)
    {
        const QList<platform::camera> cameras = platform::cameras();
        const auto camera = std::find_if(cameras.begin(), cameras.end(),
                                         [&name](const platform::camera& each) { return each.name == name; });
        if (camera == cameras.end())
            return false;

        const platform::camera_input input = platform::input_for(*camera, resolution, fps);
        AVDictionary* options = nullptr;
        for (auto option = input.options.begin(); option != input.options.end(); ++option)
            av_dict_set(&options, qUtf8Printable(option.key()), qUtf8Printable(option.value()), 0);

        // A blocking read of a stalled camera would never let the thread end.
        AVFormatContext* context = avformat_alloc_context();
        // The context is allocated by hand because the flag and the interrupt callback must be in
        // place before avformat_open_input runs.
        context->flags |= AVFMT_FLAG_NONBLOCK;
        // Keeps avformat_find_stream_info from reading extra frames just to measure the frame
        // rate.
        context->fps_probe_size = 0;
        context->interrupt_callback = {is_interrupted, this};
        const int result = avformat_open_input(&context, qUtf8Printable(input.address),
                                               av_find_input_format(qUtf8Printable(input.format)), &options);
        // FFmpeg leaves the options it did not recognise in the dictionary, so it is freed
        // whatever the result.
        av_dict_free(&options);
        // On failure avformat_open_input has freed the context and set the pointer to null, so the
        // owner then holds nothing.
        m_format_ctx.reset(context);
        return result == 0;
    }

    static int is_interrupted(void* opaque)
    {
        // FFmpeg polls this during blocking calls; a nonzero answer makes the call give up.
        const auto* self = static_cast<reader*>(opaque);
        return self->m_stop || self->m_open_deadline.hasExpired();
    }

    void run()
    {
        const deskmedia::PacketPtr packet(av_packet_alloc());
        QDeadlineTimer next_count(count_interval);
        int count = 0;
        while (!m_stop) {
            // Every negative result counts as nothing to read yet, as is usual for a non-blocking
            // input. The pause keeps the loop from spinning, and only m_stop ends it.
            if (av_read_frame(m_format_ctx.get(), packet.get()) < 0) {
                std::this_thread::sleep_for(poll_interval);
                continue;
            }
            if (packet->stream_index == m_video_index) {
                decode(*packet);
                ++count;
            }
            // The one packet is reused, so its data must be released after each read, also for
            // streams that are skipped.
            av_packet_unref(packet.get());
            if (next_count.hasExpired()) {
                // Counts the video packets since the last report: about 300 for a camera that
                // delivers 30 a second.
                qDebug() << "camera_capture frame cnt:" << std::exchange(count, 0);
                next_count.setRemainingTime(count_interval);
            }
        }
    }

    void decode(const AVPacket& packet)
    {
        if (avcodec_send_packet(m_codec_ctx.get(), &packet) < 0) {
            qWarning("Error sending a packet for decoding");
            return;
        }
        int result = 0;
        // A packet may complete no picture or several, so the decoder is emptied before it gets
        // the next one.
        while ((result = avcodec_receive_frame(m_codec_ctx.get(), m_frame.get())) == 0) {
            uchar* rgba = m_converter.convert(*m_frame);
            if (rgba && m_callback)
                m_callback(rgba, m_frame->width, m_frame->height);
        }
        // EAGAIN is the normal end: the decoder wants more input.
        if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
            qWarning("Error during decoding");
    }

    const frame_callback m_callback;
    std::atomic_bool m_stop = false;
    // Runs from the reader's construction, so listing the cameras, opening the input and probing
    // its streams share the one timeout.
    QDeadlineTimer m_open_deadline{open_timeout};
    deskmedia::InputContextPtr m_format_ctx;
    deskmedia::CodecContextPtr m_codec_ctx;
    const deskmedia::FramePtr m_frame{av_frame_alloc()};
    int m_video_index = -1;
    rgba_converter m_converter;
    std::thread m_thread;
};

camera_capture::camera_capture(QObject* parent) : QObject(parent)
{
    avdevice_register_all();
}

camera_capture::~camera_capture()
{
    if (m_reader)
        close_webcam();
}

void camera_capture::set_frame_callback(frame_callback callback)
{
    m_frame_callback = std::move(callback);
}

bool camera_capture::open_webcam(const QString& device_name, const QString& resolution, int fps)
{
    // A camera streams to one reader only.
    m_reader.reset();
    m_device_name = device_name;
    LOG(INFO) << "open webcam name:" << device_name << " ,resolution:" << resolution << ",framerate:" << fps;

    // Stays local until it has started: on failure it is destroyed here, and m_reader remains
    // empty because the previous camera is already closed.
    auto opening = std::make_unique<reader>(m_frame_callback);
    if (const char* failure = opening->start(device_name, resolution, fps)) {
        LOG(INFO) << "open webcam name:" << device_name << failure;
        return false;
    }
    m_reader = std::move(opening);
    // Written only after success, so a failed attempt does not replace the stored camera.
    device_config::instance()->webcam_id = device_name;
    return true;
}

void camera_capture::close_webcam()
{
    m_reader.reset();
    LOG(INFO) << "close webcam name:" << m_device_name;
}
