/*
 * Sound passes through three stages: the resampler turns each block into the encoder's sample
 * format and rate, a queue gathers the result, and frames cut from that queue go through
 * encode_frame() to the sink. open() has to succeed first, since it creates the encoder, queue and
 * resampler that the other calls use. drain() takes the same path a last time and empties the
 * resampler, the queue and the encoder in that order.
 */
#include "platform/deskmedia/audio_encoder.h"

#include <algorithm>

namespace deskmedia {
namespace {

/// For encoders that take frames of any length.
constexpr int default_frame_size = 1024;

// Picks the lowest listed rate that is not below the wanted one, or the highest when none reaches
// it; the list may be in any order. With 48000, 44100 and 32000 listed, 40000 gives 44100 and
// 96000 gives 48000.
int supported_rate(const AVCodec* codec, int wanted)
{
    if (!codec->supported_samplerates)
        return wanted;
    int next_higher = 0;
    int highest = 0;
    for (const int* rate = codec->supported_samplerates; *rate; ++rate) {
        highest = std::max(highest, *rate);
        if (*rate >= wanted && (!next_higher || *rate < next_higher))
            next_higher = *rate;
    }
    return next_higher ? next_higher : highest;
}

AVSampleFormat supported_format(const AVCodec* codec)
{
    if (!codec->sample_fmts)
        return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* format = codec->sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format) {
        // Packed and planar float both match, as the planar form of either is FLTP. Without a
        // float format, the first one listed is taken.
        if (av_get_planar_sample_fmt(*format) == AV_SAMPLE_FMT_FLTP)
            return *format;
    }
    return codec->sample_fmts[0];
}

} // namespace

int AudioEncoder::open(const Settings& settings)
{
    if (!settings.codec || settings.codec->type != AVMEDIA_TYPE_AUDIO)
        return AVERROR_ENCODER_NOT_FOUND;
    m_context.reset(avcodec_alloc_context3(settings.codec));
    AVCodecContext* encoder = m_context.get();
    if (!encoder)
        return AVERROR(ENOMEM);

    av_channel_layout_default(&encoder->ch_layout, channels);
    encoder->sample_rate =
        supported_rate(settings.codec, settings.output_rate > 0 ? settings.output_rate : settings.input_rate);
    encoder->sample_fmt = supported_format(settings.codec);
    // One tick is one sample, so the running count of samples serves as the pts unconverted.
    encoder->time_base = {1, encoder->sample_rate};
    if (settings.bitrate_kbps > 0)
        encoder->bit_rate = settings.bitrate_kbps * int64_t(1000);
    if (settings.global_header)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Comes after the fields above, so that an option can replace them, and before opening, when
    // the encoder reads them.
    apply_options(encoder, settings.options);
    if (const int error = avcodec_open2(encoder, settings.codec, nullptr); error < 0)
        return error;

    // Set by avcodec_open2(), and 0 when the encoder takes any length.
    m_frame_size = encoder->frame_size > 0 ? encoder->frame_size : default_frame_size;
    m_queue.reset(av_audio_fifo_alloc(encoder->sample_fmt, channels, m_frame_size));
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate, &encoder->ch_layout,
                        AV_SAMPLE_FMT_FLTP, settings.input_rate, 0, nullptr);
    m_resampler.reset(resampler);
    return m_queue && resampler ? swr_init(resampler) : AVERROR(ENOMEM);
}

int AudioEncoder::encode(const float* const planes[channels], int frames, const PacketSink& sink)
{
    const int error = convert(planes, frames);
    return error < 0 ? error : encode_queued(m_frame_size, sink);
}

int AudioEncoder::drain(const PacketSink& sink)
{
    int error = convert(nullptr, 0);
    // A single sample is enough now, so the last frame may be short: 1100 samples left at a frame
    // size of 1024 go out as 1024 and 76.
    if (error >= 0)
        error = encode_queued(1, sink);
    return error < 0 ? error : encode_frame(m_context.get(), nullptr, sink);
}

FramePtr AudioEncoder::make_frame(int samples) const
{
    FramePtr frame(av_frame_alloc());
    if (!frame)
        return {};
    frame->format = m_context->sample_fmt;
    frame->sample_rate = m_context->sample_rate;
    frame->nb_samples = samples;
    av_channel_layout_default(&frame->ch_layout, channels);
    return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

/// Appends to the queue. Null planes fetch what the resampler still holds.
int AudioEncoder::convert(const float* const planes[channels], int frames)
{
    // An upper bound that includes what the resampler still holds; swr_convert() tells the true
    // count.
    const int room = swr_get_out_samples(m_resampler.get(), frames);
    if (room <= 0)
        return room;
    const FramePtr converted = make_frame(room);
    if (!converted)
        return AVERROR(ENOMEM);
    const auto input = reinterpret_cast<const uint8_t**>(const_cast<const float**>(planes));
    const int count = swr_convert(m_resampler.get(), converted->data, room, input, frames);
    return count <= 0 ? count : av_audio_fifo_write(m_queue.get(), reinterpret_cast<void**>(converted->data), count);
}

int AudioEncoder::encode_queued(int at_least, const PacketSink& sink)
{
    while (av_audio_fifo_size(m_queue.get()) >= at_least) {
        const FramePtr frame = make_frame(std::min(m_frame_size, av_audio_fifo_size(m_queue.get())));
        if (!frame)
            return AVERROR(ENOMEM);
        av_audio_fifo_read(m_queue.get(), reinterpret_cast<void**>(frame->data), frame->nb_samples);
        frame->pts = m_samples_sent;
        m_samples_sent += frame->nb_samples;
        if (const int error = encode_frame(m_context.get(), frame.get(), sink); error < 0)
            return error;
    }
    return 0;
}

} // namespace deskmedia
