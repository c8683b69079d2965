/*
 * Works out an encoder's parameters, and the matching header fields of its output stream, before
 * the encoder is opened. init_output_stream_encode() writes the tag and the disposition, then
 * hands over to the set-up for video, audio or subtitles, which reads the graph's sink, the source
 * stream if there is one, and the user's wishes. The option dictionaries are still unapplied at
 * this point, so flags that depend on them are evaluated on a copy. For video, timing comes first
 * and picture properties after it.
 */
#include "transcli/encoder_setup.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr AVRational fallback_frame_rate{25, 1};
constexpr int largest_mpeg4_rate_term = 65535;

/// The flags of a library object as they will be once `options` have been applied to it.
int flags_with_options(void* object, int flags, const Dictionary& options, const char* name)
{
    // A text that begins with + or - changes the flags passed in, while one without a sign
    // replaces them. The object itself stays as it is. Without the option or a text for it, the
    // flags come back unchanged.
    const AVOption* option = av_opt_find(object, name, nullptr, 0, 0);
    if (const char* text = options.find(name); text && option)
        av_opt_eval_flags(object, option, text, &flags);
    return flags;
}

void set_encoder_id(OutputStream& ost)
{
    // Bit-exact output must not depend on the library's version, so a request in either the
    // muxer's or the encoder's flags shortens the tag, for example to "Lavc mjpeg". A tag that is
    // already in the metadata wins.
    const int format_flags = flags_with_options(ost.file.ctx.get(), 0, ost.file.opts, "fflags");
    const int codec_flags = flags_with_options(ost.enc_ctx.get(), ost.enc_ctx->flags, ost.encoder_opts, "flags");
    const bool bitexact = (format_flags & AVFMT_FLAG_BITEXACT) || (codec_flags & AV_CODEC_FLAG_BITEXACT);
    const std::string tag = format_text("%s %s", bitexact ? "Lavc" : LIBAVCODEC_IDENT, ost.enc->name);
    av_dict_set(&ost.st->metadata, "encoder", tag.c_str(), AV_DICT_DONT_OVERWRITE);
}

bool is_alone_of_its_type(const OutputStream& ost)
{
    // The stream counts itself, so 1 means that it has no sibling of its type. With one video and
    // two audio streams this holds for the video alone.
    const auto& streams = ost.file.streams;
    return std::count_if(streams.begin(), streams.end(), [&](auto& other) { return other->type() == ost.type(); }) == 1;
}

void init_encoder_time_base(OutputStream& ost, AVRational usual)
{
    // A positive numerator is a time base to use as it stands, zero asks for the usual one, and a
    // negative one falls back to the usual one when there is no source.
    const int wish = ost.enc_timebase.num; // negative for that of the source
    if (wish < 0 && !ost.source)
        av_log(ost.file.ctx.get(), AV_LOG_WARNING, "Input stream data not available, using default time base\n");
    ost.enc_ctx->time_base = wish > 0 ? ost.enc_timebase : wish < 0 && ost.source ? ost.source->st->time_base : usual;
}

AVRational natural_frame_rate(const OutputStream& ost)
{
    const AVRational filtered = av_buffersink_get_frame_rate(ost.filter->filter);
    if (filtered.num || !ost.source)
        return filtered;
    // A rate set for the input comes before the one found in the stream.
    const AVRational rate = ost.source->framerate.num ? ost.source->framerate : ost.source->st->r_frame_rate;
    // With a maximum set, an unknown rate goes back as it is, so that choose_frame_rate() can put
    // the maximum in its place instead of 25.
    if (rate.num || ost.max_frame_rate.num)
        return rate;
    av_log(nullptr, AV_LOG_WARNING,
           "No information about the input framerate is available. Falling back to a default value of 25fps for output "
           "stream #%d:%d. Use the -r option if you want a different framerate.\n",
           ost.file.index, ost.index);
    return fallback_frame_rate;
}

AVRational choose_frame_rate(const OutputStream& ost)
{
    AVRational rate = ost.frame_rate.num ? ost.frame_rate : natural_frame_rate(ost);
    // A zero denominator means that the rate is unknown, and the maximum stands in for it.
    // Otherwise the maximum is a ceiling: with 30/1, a rate of 60/1 becomes 30/1 and 24/1 stays.
    if (ost.max_frame_rate.num && (!rate.den || av_q2d(rate) > av_q2d(ost.max_frame_rate)))
        rate = ost.max_frame_rate;
    if (const AVRational* supported = ost.enc->supported_framerates; supported && !ost.force_fps)
        rate = supported[av_find_nearest_q_idx(rate, supported)];
    // Neither term may exceed the limit: 30000/1001 fits and stays, 120000/1001 becomes the
    // nearest fraction that fits. This comes last, since the steps before it may replace the rate.
    if (ost.enc->id == AV_CODEC_ID_MPEG4)
        av_reduce(&rate.num, &rate.den, rate.num, rate.den, largest_mpeg4_rate_term);
    return rate;
}

void set_up_video_timing(OutputStream& ost)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    ost.st->avg_frame_rate = encoder.framerate = ost.frame_rate = choose_frame_rate(ost);
    init_encoder_time_base(ost, av_inv_q(ost.frame_rate));
    // An unknown rate of 1/0 inverts to 0/1, which is no usable tick, so the sink's own time base
    // serves instead.
    if (!encoder.time_base.num || !encoder.time_base.den)
        encoder.time_base = av_buffersink_get_time_base(ost.filter->filter);
    const VideoSync method = settings.video_sync_method;
    const bool fills_every_tick =
        method == VideoSync::cfr || (method == VideoSync::automatic && !ost.file.format_has(AVFMT_VARIABLE_FPS));
    if (fills_every_tick && av_q2d(encoder.time_base) < 0.001) {
        av_log(ost.file.ctx.get(), AV_LOG_WARNING,
               "Frame rate very high for a muxer not efficiently supporting it.\n"
               "Please consider specifying a lower framerate, a different muxer or -vsync 2\n");
    }
    // Needs the final time base, so it must stay below the choice and its fallback.
    ost.forced_keyframes.prepare(*ost.file.ctx, encoder.time_base);
}

void take_over_picture_properties(OutputStream& ost, AVFrame& frame)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    encoder.color_range = frame.color_range;
    encoder.color_primaries = frame.color_primaries;
    encoder.color_trc = frame.color_trc;
    encoder.colorspace = frame.colorspace;
    encoder.chroma_sample_location = frame.chroma_location;

    const int flags = flags_with_options(&encoder, encoder.flags, ost.encoder_opts, "flags");
    // The user's field order overrides the frame's flag when interlaced coding is on. It has to
    // happen before the flag is read for field_order below.
    if ((flags & (AV_CODEC_FLAG_INTERLACED_DCT | AV_CODEC_FLAG_INTERLACED_ME)) && ost.top_field_first >= 0)
        frame.top_field_first = ost.top_field_first != 0;
    if (!frame.interlaced_frame)
        encoder.field_order = AV_FIELD_PROGRESSIVE;
    else if (ost.enc->id == AV_CODEC_ID_MJPEG)
        encoder.field_order = frame.top_field_first ? AV_FIELD_TT : AV_FIELD_BB;
    else
        encoder.field_order = frame.top_field_first ? AV_FIELD_TB : AV_FIELD_BT;
}

void set_up_video(OutputStream& ost, AVFrame* frame)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    const OutputFilter& pad = *ost.filter;
    set_up_video_timing(ost);
    encoder.width = pad.width;
    encoder.height = pad.height;
    encoder.pix_fmt = AVPixelFormat(pad.format);
    // The user gives the shape of the whole picture, the encoder wants that of one pixel: 16:9 at
    // 720x576 gives 16/9 * 576/720 = 64/45.
    ost.st->sample_aspect_ratio = encoder.sample_aspect_ratio =
        ost.frame_aspect_ratio.num ? av_mul_q(ost.frame_aspect_ratio, {encoder.height, encoder.width})
                                   : av_buffersink_get_sample_aspect_ratio(pad.filter);

    const AVCodecContext* decoder = ost.source ? ost.source->dec_ctx.get() : nullptr;
    // The decoder's bit depth still describes the picture if the graph kept its size and format.
    // It is capped by what the format can hold: 12 in a 10-bit format gives 10.
    if (decoder && decoder->width == encoder.width && decoder->height == encoder.height &&
        decoder->pix_fmt == encoder.pix_fmt)
        encoder.bits_per_raw_sample =
            std::min(decoder->bits_per_raw_sample, av_pix_fmt_desc_get(encoder.pix_fmt)->comp[0].depth);
    if (frame)
        take_over_picture_properties(ost, *frame);
    // An explicit 0 or 1 has the last word, also over what the first frame has just set.
    if (ost.top_field_first == 0 || ost.top_field_first == 1)
        encoder.field_order = ost.top_field_first ? AV_FIELD_TT : AV_FIELD_BB;
}

void set_up_audio(OutputStream& ost)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    OutputFilter& pad = *ost.filter;
    encoder.sample_fmt = AVSampleFormat(pad.format);
    encoder.sample_rate = pad.sample_rate;
    check(av_channel_layout_copy(&encoder.ch_layout, pad.channel_layout.get()));
    if (ost.source) {
        // Source samples of 24 bits stay 24 in a 32-bit format, but become 16 in a 16-bit one.
        encoder.bits_per_raw_sample =
            std::min(ost.source->dec_ctx->bits_per_raw_sample, 8 * av_get_bytes_per_sample(encoder.sample_fmt));
    }
    // By default one tick is one sample, which lets sample counts serve as time stamps.
    init_encoder_time_base(ost, {1, encoder.sample_rate});
}

void set_up_subtitles(OutputStream& ost)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    encoder.time_base = microseconds;
    // Without a size of its own the encoder takes the source's, so a source must exist in that
    // case.
    if (!encoder.width) {
        encoder.width = ost.source->st->codecpar->width;
        encoder.height = ost.source->st->codecpar->height;
    }
}

} // namespace

void init_output_stream_encode(OutputStream& ost, AVFrame* frame)
{
    set_encoder_id(ost);
    av_dict_set(&ost.st->metadata, "rotate", nullptr, 0); // rotation travels as side data
    if (ost.source) {
        ost.st->disposition = ost.source->st->disposition;
        ost.enc_ctx->chroma_sample_location = ost.source->dec_ctx->chroma_sample_location;
    } else if (is_alone_of_its_type(ost)) {
        ost.st->disposition = AV_DISPOSITION_DEFAULT;
    }
    if (ost.type() == AVMEDIA_TYPE_VIDEO)
        set_up_video(ost, frame);
    else if (ost.type() == AVMEDIA_TYPE_AUDIO)
        set_up_audio(ost);
    else
        set_up_subtitles(ost);
    // Must follow the set-up above, which chooses the time base.
    ost.mux_timebase = ost.enc_ctx->time_base;
}

} // namespace transcli
