#pragma once

#include "platform/deskmedia/av_handles.h"

namespace deskmedia {

/// Encodes I420 pictures fast enough for a live recording. Operations answer 0 or an FFmpeg
/// error.
class VideoEncoder
{
public:
    struct Settings {
        const AVCodec* codec = nullptr;
        int width = 0;
        int height = 0;
        AVRational frame_rate = {30, 1};
        int gop_size = 0;           ///< 0 is one key frame a second.
        int bitrate_kbps = 0;       ///< 0 is constant quality.
        bool global_header = false; ///< For containers with AVFMT_GLOBALHEADER.
        std::string options;        ///< Left out when the encoder does not open with them.
        /// How the pictures were converted from the screen's RGB, for the file to say.
        AVColorSpace matrix = AVCOL_SPC_BT709;
        AVColorRange range = AVCOL_RANGE_MPEG;
    };

    int open(const Settings& settings);

    /// The open encoder, for the parameters and the time base of its stream.
    const AVCodecContext* context() const { return m_context.get(); }

    /// `picture` has the encoder's size, and its frame number as its time stamp.
    int encode(const AVFrame* picture, const PacketSink& sink);

    /// Encodes what is left. Nothing can be encoded afterwards.
    int drain(const PacketSink& sink);

    /// Encodes what is left, and opens anew as before, under another context(). Encoders hold pictures back (x264
    /// most of a second), and this gets them into the file while no new ones come. The next picture is a key frame.
    int restart(const PacketSink& sink);

private:
    int open_with(const Settings& settings, const std::string& options);

    Settings m_settings;
    std::string m_options; ///< those that it opened with

    CodecContextPtr m_context;
    ScalerPtr m_converter; ///< Only for an encoder that does not take I420.
};

/// Whether this machine can really run an encoder, such as "h264_nvenc".
bool video_encoder_opens(const char* name);

} // namespace deskmedia
