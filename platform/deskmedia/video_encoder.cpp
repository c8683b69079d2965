/*
 * Opens an FFmpeg video encoder tuned for live pictures and feeds I420 frames through it,
 * converting them first where the encoder takes another format. open() tries the caller's options
 * and falls back to none, remembering in m_options what worked, so that restart() can open the
 * same encoder again. Packets leave through the sink given to encode(), drain() or restart().
 * After drain() the context takes no more pictures; only restart() goes on, with a new one.
 */
#include "platform/deskmedia/video_encoder.h"

#include <algorithm>
#include <string_view>
#include <thread>

namespace deskmedia {
namespace {

/// Each thread holds a frame back, in memory and out of the file, so more than this does more harm than good.
constexpr unsigned max_threads = 8;

/// The defaults of the software encoders are made for files, and are too slow for a live picture.
std::string real_time_options(const VideoEncoder::Settings& settings)
{
    const std::string_view name = settings.codec->name;
    // Each picture of the look-ahead waits in the encoder, and is lost with it when the program is killed.
    if (name == "libx264")
        return "preset=veryfast bf=0 rc-lookahead=5";
    if (name == "libvpx-vp9") {
        return std::string("deadline=realtime cpu-used=8 row-mt=1 tile-columns=2 lag-in-frames=0 static-thresh=100") +
               (settings.bitrate_kbps > 0 ? "" : " crf=30");
    }
    return {};
}

AVPixelFormat supported_format(const AVCodec* codec)
{
    if (!codec->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    // Picks the entry of the encoder's list that loses least from I420, which is I420 itself where
    // the list has it.
    return avcodec_find_best_pix_fmt_of_list(codec->pix_fmts, AV_PIX_FMT_YUV420P, false, nullptr);
}

} // namespace

int VideoEncoder::open(const Settings& settings)
{
    if (!settings.codec || settings.codec->type != AVMEDIA_TYPE_VIDEO)
        return AVERROR_ENCODER_NOT_FOUND;
    m_settings = settings;
    m_options = settings.options;
    int error = open_with(settings, m_options);
    // A context is opened only once, so the second attempt builds a new one in open_with().
    // Clearing m_options in the same step keeps restart() from repeating options that failed.
    if (error < 0 && !settings.options.empty())
        error = open_with(settings, m_options = {});
    if (error < 0 || m_context->pix_fmt == AV_PIX_FMT_YUV420P)
        return error;

    // Both sides have the same size, so nothing is scaled: only the pixel format changes.
    m_converter.reset(sws_getContext(settings.width, settings.height, AV_PIX_FMT_YUV420P, settings.width,
                                     settings.height, m_context->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr));
    return m_converter ? 0 : AVERROR(EINVAL);
}

int VideoEncoder::open_with(const Settings& settings, const std::string& options)
{
    m_context.reset(avcodec_alloc_context3(settings.codec));
    AVCodecContext* encoder = m_context.get();
    if (!encoder)
        return AVERROR(ENOMEM);

    encoder->width = settings.width;
    encoder->height = settings.height;
    encoder->sample_aspect_ratio = {1, 1};
    encoder->pix_fmt = supported_format(settings.codec);
    encoder->colorspace = settings.matrix;
    encoder->color_primaries = AVCOL_PRI_BT709;
    encoder->color_trc = AVCOL_TRC_BT709;
    encoder->color_range = settings.range;
    encoder->framerate = settings.frame_rate;
    // One tick is one frame, 1/30 s at 30 frames a second, which is why a frame number serves as
    // the time stamp.
    encoder->time_base = av_inv_q(settings.frame_rate);
    // The rate is truncated to whole frames: 30000/1001 is 29.97 and gives a key frame every 29
    // pictures.
    encoder->gop_size = settings.gop_size > 0 ? settings.gop_size : int(av_q2d(settings.frame_rate));
    encoder->thread_count = int(std::min(std::thread::hardware_concurrency(), max_threads));
    if (settings.bitrate_kbps > 0)
        encoder->bit_rate = settings.bitrate_kbps * int64_t(1000);
    if (settings.global_header)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    apply_options(encoder, real_time_options(settings) + ' ' + options);
    return avcodec_open2(encoder, settings.codec, nullptr);
}

int VideoEncoder::encode(const AVFrame* picture, const PacketSink& sink)
{
    if (!m_converter)
        return encode_frame(m_context.get(), picture, sink);

    const FramePtr converted(av_frame_alloc());
    if (!converted)
        return AVERROR(ENOMEM);
    if (const int error = sws_scale_frame(m_converter.get(), converted.get(), picture); error < 0)
        return error;
    // Scaling fills in the picture but not its time stamp, without which the encoder could not
    // place the frame.
    converted->pts = picture->pts;
    return encode_frame(m_context.get(), converted.get(), sink);
}

int VideoEncoder::drain(const PacketSink& sink)
{
    // A null frame tells the encoder that the input has ended, so it gives out what it holds back.
    return encode_frame(m_context.get(), nullptr, sink);
}

int VideoEncoder::restart(const PacketSink& sink)
{
    int error = drain(sink);
    if (error < 0)
        return error;
    // A failure keeps the drained encoder, which the file still names.
    CodecContextPtr drained = std::move(m_context);
    error = open_with(m_settings, m_options);
    // open_with() has already put its own context into m_context, even when it fails, so the
    // drained one is moved back over it. On success the drained one is freed on return, and
    // pointers from an earlier context() no longer hold. The converter stays, as the same codec
    // gets the same pixel format.
    if (error < 0)
        m_context = std::move(drained);
    return error;
}

bool video_encoder_opens(const char* name)
{
    VideoEncoder::Settings settings;
    settings.codec = avcodec_find_encoder_by_name(name);
    settings.width = 1280;
    settings.height = 720;
    settings.bitrate_kbps = 3000;
    // Opening is the real test: an encoder may be built into FFmpeg while its hardware or driver
    // is absent. An unknown name leaves the codec null, which open() answers with an error. The
    // encoder is temporary and closes at once.
    return VideoEncoder().open(settings) >= 0;
}

} // namespace deskmedia
