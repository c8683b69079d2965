// The FFmpeg libraries, and owners for the objects that they hand out.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavdevice/avdevice.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/cpu.h>
#include <libavutil/display.h>
#include <libavutil/eval.h>
#include <libavutil/hwcontext.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libavutil/parseutils.h>
#include <libavutil/pixdesc.h>
#include <libavutil/threadmessage.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace transcli {

/// The time base of every timestamp whose declaration names no other.
constexpr AVRational microseconds{1, AV_TIME_BASE};
constexpr AVRational milliseconds{1, 1000};
/// A duration or count without a limit.
constexpr int64_t unlimited = INT64_MAX;
constexpr size_t display_matrix_size = 9 * sizeof(int32_t);

/// Deleter for objects whose release function takes the pointer.
template <auto release>
struct Release {
    template <class T>
    void operator()(T* object) const
    {
        release(object);
    }
};

/// Deleter for objects whose release function takes the address of the pointer.
template <auto release>
struct ReleaseAt {
    template <class T>
    void operator()(T* object) const
    {
        release(&object);
    }
};

void free_subtitle(AVSubtitle* subtitle);

template <class T>
using AvMemory = std::unique_ptr<T, Release<av_free>>;
using BitstreamFilter = std::unique_ptr<AVBSFContext, ReleaseAt<av_bsf_free>>;
using BufferRef = std::unique_ptr<AVBufferRef, ReleaseAt<av_buffer_unref>>;
using CodecContext = std::unique_ptr<AVCodecContext, ReleaseAt<avcodec_free_context>>;
using Demuxer = std::unique_ptr<AVFormatContext, ReleaseAt<avformat_close_input>>;
using Expression = std::unique_ptr<AVExpr, Release<av_expr_free>>;
using Frame = std::unique_ptr<AVFrame, ReleaseAt<av_frame_free>>;
using Graph = std::unique_ptr<AVFilterGraph, ReleaseAt<avfilter_graph_free>>;
using IoContext = std::unique_ptr<AVIOContext, ReleaseAt<avio_closep>>;
using Muxer = std::unique_ptr<AVFormatContext, Release<avformat_free_context>>;
using Packet = std::unique_ptr<AVPacket, ReleaseAt<av_packet_free>>;
using PadList = std::unique_ptr<AVFilterInOut, ReleaseAt<avfilter_inout_free>>;
using StdFile = std::unique_ptr<std::FILE, Release<std::fclose>>;
using Subtitle = std::unique_ptr<AVSubtitle, Release<free_subtitle>>;

/// Lends an owner to a call that fills in or replaces its pointer: `open(Out(owner))`.
/// The owner holds the new pointer only after the full expression.
template <class Owner>
class Out
{
public:
    explicit Out(Owner& owner) : m_owner(owner), m_pointer(owner.release()) {}
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out() { m_owner.reset(m_pointer); }

    operator typename Owner::pointer *() { return &m_pointer; }

private:
    Owner& m_owner;
    typename Owner::pointer m_pointer;
};

/// Passes on what a library has allocated; throws std::bad_alloc for a null pointer.
template <class T>
T* allocated(T* object)
{
    if (!object)
        throw std::bad_alloc();
    return object;
}

Frame new_frame();
Packet new_packet();
/// Another reference to the buffer, for the caller to own; null for null.
AVBufferRef* new_reference(const AVBufferRef* buffer);

/// The entries of one of the libraries' lists, which end with `end` and may be null.
template <class T, class End>
std::vector<T> list_until(const T* list, End end)
{
    std::vector<T> entries;
    for (; list && *list != end; ++list)
        entries.push_back(*list);
    return entries;
}

std::vector<AVStream*> streams_of(const AVFormatContext* context);
std::vector<const AVCodecHWConfig*> hardware_configs(const AVCodec* codec);
std::vector<AVHWDeviceType> hardware_device_types();

inline bool is_audio_or_video(AVMediaType type)
{
    return type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_VIDEO;
}

/// `time`, or 0 when it has no value.
inline int64_t or_zero(int64_t time)
{
    return time == AV_NOPTS_VALUE ? 0 : time;
}

/// Rescales a timestamp that may have no value.
int64_t rescale_timestamp(int64_t time, AVRational from, AVRational to);
/// Adds to those of the packet's timestamps that have a value.
void shift_timestamps(AVPacket& packet, int64_t ticks);

/// Whether a codec draws its subtitles from text, from bitmaps or (0) from neither.
int subtitle_kind(AVCodecID id);

/// The option of that name in one of the libraries' classes, or null.
const AVOption* find_class_option(const AVClass* option_class, const std::string& name, int required_flags = 0,
                                  int search_flags = 0);

/// A name that evaluate_flags() understands.
struct NamedFlag {
    const char* name;
    int value;
};

/// Applies a text such as "a+b" or "-a" to `flags`. Returns 0 or an error code.
int evaluate_flags(const char* option_name, const std::vector<NamedFlag>& names, const char* text, int& flags);

} // namespace transcli
