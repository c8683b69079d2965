/*
 * Small helpers around FFmpeg calls, which turn error numbers into text, option strings into
 * settings and frames into packets.
 */
#include "platform/deskmedia/av_handles.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <sstream>

namespace deskmedia {

std::string error_text(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

void apply_options(void* object, const std::string& options)
{
    std::istringstream words(options);
    for (std::string option; words >> option;) {
        // Only the first equals sign divides: "x264-params=keyint=60" sets x264-params to
        // "keyint=60".
        const size_t equals = option.find('=');
        if (equals != std::string::npos)
            av_opt_set(object, option.substr(0, equals).c_str(), option.c_str() + equals + 1, AV_OPT_SEARCH_CHILDREN);
    }
}

int encode_frame(AVCodecContext* encoder, const AVFrame* frame, const PacketSink& sink)
{
    const PacketPtr packet(av_packet_alloc());
    int result = packet ? avcodec_send_frame(encoder, frame) : AVERROR(ENOMEM);
    while (result >= 0) {
        result = avcodec_receive_packet(encoder, packet.get());
        // The encoder wants another frame or is fully drained, and neither is a failure. A
        // negative answer from the sink also ends the loop, but is returned.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return 0;
        if (result >= 0)
            result = sink(packet.get());
    }
    return result;
}

} // namespace deskmedia
