#pragma once

#include "platform/deskmedia/av_handles.h"

namespace deskmedia {

/// Encodes planar float stereo in blocks of any length, converted to the sample format, rate and frame size that the
/// encoder wants. Operations answer 0 or an FFmpeg error.
class AudioEncoder
{
public:
    static constexpr int channels = 2;

    struct Settings {
        const AVCodec* codec = nullptr;
        int input_rate = 48000;
        int output_rate = 0; ///< 0 keeps the input rate. A rate that the encoder lacks becomes the next that it has.
        int bitrate_kbps = 128;
        bool global_header = false; ///< For containers with AVFMT_GLOBALHEADER.
        std::string options;
    };

    int open(const Settings& settings);

    /// The open encoder, for the parameters and the time base of its stream.
    const AVCodecContext* context() const { return m_context.get(); }

    int encode(const float* const planes[channels], int frames, const PacketSink& sink);

    /// Encodes what is left. Nothing can be encoded afterwards.
    int drain(const PacketSink& sink);

private:
    FramePtr make_frame(int samples) const;
    int convert(const float* const planes[channels], int frames);
    int encode_queued(int at_least, const PacketSink& sink);

    CodecContextPtr m_context;
    ResamplerPtr m_resampler;
    AudioFifoPtr m_queue;
    int m_frame_size = 0;
    int64_t m_samples_sent = 0;
};

} // namespace deskmedia
