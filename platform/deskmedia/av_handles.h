#pragma once

#include "platform/deskmedia/handle.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <functional>
#include <string>

namespace deskmedia {

using CodecContextPtr = Handle<AVCodecContext, avcodec_free_context>;
using FramePtr = Handle<AVFrame, av_frame_free>;
using PacketPtr = Handle<AVPacket, av_packet_free>;
using InputContextPtr = Handle<AVFormatContext, avformat_close_input>;
using OutputContextPtr = Handle<AVFormatContext, avformat_free_context>; ///< Does not close the file.
using AudioFifoPtr = Handle<AVAudioFifo, av_audio_fifo_free>;
using ResamplerPtr = Handle<SwrContext, swr_free>;
using ScalerPtr = Handle<SwsContext, sws_freeContext>;

/// Takes an encoded packet, stamped in its encoder's time base. Answers 0 or an FFmpeg error.
using PacketSink = std::function<int(AVPacket*)>;

/// FFmpeg's words for one of its error numbers.
std::string error_text(int error);

/// The first of two results that is an error; 0 when neither is.
inline int first_error(int a, int b)
{
    return a < 0 ? a : b < 0 ? b : 0;
}

/// Sets the options in "name=value name=value" on an FFmpeg object and its private part. Those that it does not know
/// or accept are passed over.
void apply_options(void* object, const std::string& options);

/// Encodes a frame and hands on the packets that are ready. A null frame drains the encoder.
int encode_frame(AVCodecContext* encoder, const AVFrame* frame, const PacketSink& sink);

} // namespace deskmedia
