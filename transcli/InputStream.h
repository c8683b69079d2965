#pragma once

#include "transcli/Dictionary.h"

#include <climits>
#include <deque>
#include <optional>

namespace transcli {

struct InputFile;
struct InputFilter;
struct OptionsContext;

/// Why a stream is decoded: the bits of InputStream::decoding_needed.
enum DecodingFor { DECODING_FOR_OUTPUT = 1, DECODING_FOR_FILTER = 2 };

enum class HWAccel { none, automatic, generic };

/// The canvas on which a subtitle stream is painted when it feeds a video filter. Times are in the stream's time base.
struct Sub2Video {
    Frame frame; ///< null until a graph has asked for the canvas
    int w = 0;
    int h = 0;
    int64_t last_pts = INT64_MIN;
    int64_t end_pts = INT64_MIN;
    bool initialize = false;        ///< nothing has been shown yet
    std::deque<Subtitle> sub_queue; ///< decoded before there was a canvas
};

/// One stream of an input file, with its decoder and its running timestamps.
struct InputStream {
    InputStream(InputFile& owner, AVStream* stream) : file(owner), st(stream) {}

    InputFile& file;
    AVStream* const st;

    bool discard = true; ///< no output and no graph uses the stream
    int user_set_discard = AVDISCARD_NONE;
    int decoding_needed = 0;
    std::vector<InputFilter*> filters;

    // Options.
    double ts_scale = 1.0;
    AVRational framerate{0, 0};
    int top_field_first = -1;
    int guess_layout_max = INT_MAX;
    int reinit_filters = -1;
    bool autorotate = true;
    bool fix_sub_duration = false;

    HWAccel hwaccel_id = HWAccel::none;
    AVHWDeviceType hwaccel_device_type = AV_HWDEVICE_TYPE_NONE;
    std::optional<std::string> hwaccel_device;
    AVPixelFormat hwaccel_output_format = AV_PIX_FMT_NONE;
    AVPixelFormat hwaccel_pix_fmt = AV_PIX_FMT_NONE; ///< the hardware format that the decoder was told to use

    const AVCodec* dec = nullptr;
    Dictionary decoder_opts;
    CodecContext dec_ctx;
    Packet pkt = new_packet();
    Frame decoded_frame = new_frame();
    Frame filter_frame = new_frame();
    bool got_output = false;
    int nb_samples = 0; ///< of the last decoded audio frame
    Subtitle prev_sub;  ///< held back by -fix_sub_duration
    Sub2Video sub2video;

    // The current packet or frame, and the prediction for the next one.
    bool saw_first_ts = false;
    int64_t dts = 0;
    int64_t pts = 0;
    int64_t next_dts = AV_NOPTS_VALUE;
    int64_t next_pts = AV_NOPTS_VALUE;
    int64_t start = 0; ///< the clock when reading began, under -re
    bool wrap_correction_done = false;
    int64_t filter_in_rescale_delta_last = AV_NOPTS_VALUE;

    // In the stream's time base.
    int64_t first_dts = AV_NOPTS_VALUE;
    int64_t min_pts = INT64_MAX;
    int64_t max_pts = INT64_MIN;
    int64_t cfr_next_pts = 0;
    std::deque<int64_t> dts_buffer; ///< stand-ins for drained frames that have no time

    uint64_t nb_packets = 0;
    uint64_t data_size = 0;
    uint64_t frames_decoded = 0;
    uint64_t samples_decoded = 0;

    AVMediaType type() const { return dec_ctx->codec_type; }
    bool disabled_by_user() const { return user_set_discard == AVDISCARD_ALL; }
    int64_t to_microseconds(int64_t ticks) const { return rescale_timestamp(ticks, st->time_base, microseconds); }
    int64_t to_ticks(int64_t time) const { return rescale_timestamp(time, microseconds, st->time_base); }
};

/// The decoder that -c names for the stream, whose codec then becomes that decoder's; else the default one, if any.
const AVCodec* choose_decoder(const OptionsContext& options, AVFormatContext* demuxer, AVStream* stream);
/// Gives a new stream its decoder context and those options of its file that select it.
void apply_input_stream_options(const OptionsContext& options, InputStream& ist);

} // namespace transcli
