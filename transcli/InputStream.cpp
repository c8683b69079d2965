/*
 * Prepares an input stream for decoding. apply_input_stream_options picks the decoder, fills a
 * decoder context from the demuxer's parameters, lets the options for the media type change it,
 * and copies the result back into the parameters. Per-stream options are looked up through
 * value_for, and where nothing matches a default stays in force. The helpers for video, audio and
 * subtitles write to dec_ctx, so they must run after it has been filled.
 */
#include "transcli/InputStream.h"

#include "transcli/ChannelLayout.h"
#include "transcli/InputFile.h"
#include "transcli/OptionsContext.h"
#include "transcli/errors.h"

namespace transcli {
namespace {

template <class T>
std::optional<T> value_for(const InputStream& ist, const PerStream<T>& option)
{
    return option.match_per_stream_opt(ist.file.ctx.get(), ist.st);
}

void apply_discard(const OptionsContext& o, InputStream& ist)
{
    // The type-wide switches come first, so a matching -discard replaces their effect: -vn with
    // -discard none ends as none.
    if (o.disables(ist.st->codecpar->codec_type))
        ist.user_set_discard = AVDISCARD_ALL;
    const auto level = value_for(ist, o.discard);
    const AVClass* codec_class = avcodec_get_class();
    // The level is parsed with the named constants of the codec option skip_frame, such as nokey.
    // The address of the class pointer serves as the object that av_opt_eval_int expects.
    const AVOption* levels = find_class_option(codec_class, "skip_frame");
    if (level && av_opt_eval_int(&codec_class, levels, level->c_str(), &ist.user_set_discard) < 0)
        give_up("Error parsing discard %s.\n", level->c_str());
}

void choose_hwaccel(InputStream& ist, std::string name)
{
    // libavutil knows this device type as cuda, so the lookup by name below would find neither of
    // these.
    if (name == "nvdec" || name == "cuvid")
        name = "cuda";
    if (name == "none" || name == "auto") {
        ist.hwaccel_id = name == "auto" ? HWAccel::automatic : HWAccel::none;
        return;
    }
    ist.hwaccel_id = HWAccel::generic;
    ist.hwaccel_device_type = av_hwdevice_find_type_by_name(name.c_str());
    if (ist.hwaccel_device_type == AV_HWDEVICE_TYPE_NONE) {
        fatal("Unrecognized hwaccel: %s.\nSupported hwaccels: %s \n", name.c_str(),
              join(hardware_device_types(), " ", av_hwdevice_get_type_name).c_str());
    }
}

void apply_hardware_options(const OptionsContext& o, InputStream& ist)
{
    // Still the user's own spelling: choose_hwaccel renames only its copy, so the test for cuvid
    // below works.
    const auto method = value_for(ist, o.hwaccels);
    if (const auto format = value_for(ist, o.hwaccel_output_formats)) {
        ist.hwaccel_output_format = av_get_pix_fmt(format->c_str());
        if (ist.hwaccel_output_format == AV_PIX_FMT_NONE)
            av_log(nullptr, AV_LOG_FATAL, "Unrecognised hwaccel output format: %s", format->c_str());
    } else if (method == "cuvid") {
        av_log(nullptr, AV_LOG_WARNING,
               "WARNING: defaulting hwaccel_output_format to cuda for compatibility with old commandlines. This "
               "behaviour is DEPRECATED and will be removed in the future. Please explicitly set "
               "\"-hwaccel_output_format cuda\".\n");
        ist.hwaccel_output_format = AV_PIX_FMT_CUDA;
    }
    if (method)
        choose_hwaccel(ist, *method);
    ist.hwaccel_device = value_for(ist, o.hwaccel_devices);
}

void apply_video_options(const OptionsContext& o, InputStream& ist)
{
    // The decoder gets the stream's average rate, while -r is kept apart in ist.framerate.
    ist.dec_ctx->framerate = ist.st->avg_frame_rate;
    const auto rate = value_for(ist, o.frame_rates);
    if (rate && av_parse_video_rate(&ist.framerate, rate->c_str()) < 0)
        give_up("Error parsing framerate %s.\n", rate->c_str());
    ist.top_field_first = value_for(ist, o.top_field_first).value_or(-1);
    apply_hardware_options(o, ist);
}

void guess_input_channel_layout(InputStream& ist)
{
    AVChannelLayout& layout = ist.dec_ctx->ch_layout;
    // Only a layout without a channel order is guessed, and only up to the limit: with
    // -guess_layout_max 1, a stream of 2 channels is left as it is.
    if (layout.order != AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels > ist.guess_layout_max)
        return;
    av_channel_layout_default(&layout, layout.nb_channels);
    // A channel count that has no default layout stays unordered, and then there is no guess to
    // report.
    if (const ChannelLayout guessed(layout); guessed.has_order()) {
        av_log(nullptr, AV_LOG_WARNING, "Guessed Channel Layout for Input Stream #%d.%d : %s\n", ist.file.index,
               ist.st->index, guessed.name().c_str());
    }
}

void apply_subtitle_options(const OptionsContext& o, InputStream& ist)
{
    ist.fix_sub_duration = value_for(ist, o.fix_sub_duration).value_or(0);
    const auto size = value_for(ist, o.canvas_sizes);
    if (size && av_parse_video_size(&ist.dec_ctx->width, &ist.dec_ctx->height, size->c_str()) < 0)
        fatal("Invalid canvas size: %s.\n", size->c_str());
}

} // namespace

const AVCodec* choose_decoder(const OptionsContext& o, AVFormatContext* demuxer, AVStream* stream)
{
    const auto name = o.codec_names.match_per_stream_opt(demuxer, stream);
    if (!name)
        return avcodec_find_decoder(stream->codecpar->codec_id);
    const AVCodec* decoder = find_codec_or_die(*name, stream->codecpar->codec_type, Coding::decoder);
    // The named decoder may belong to another codec than the one the demuxer detected, and later
    // lookups by codec_id must agree with it.
    stream->codecpar->codec_id = decoder->id;
    return decoder;
}

void apply_input_stream_options(const OptionsContext& o, InputStream& ist)
{
    AVCodecParameters* parameters = ist.st->codecpar;
    // The demuxer may drop the stream's packets for as long as this stands.
    ist.st->discard = AVDISCARD_ALL;
    ist.ts_scale = value_for(ist, o.ts_scale).value_or(1.0);
    ist.autorotate = value_for(ist, o.autorotate).value_or(1);
    ist.reinit_filters = value_for(ist, o.reinit_filters).value_or(-1);
    if (const auto tag = value_for(ist, o.codec_tags))
        parameters->codec_tag = parse_codec_tag(*tag);
    apply_discard(o, ist);

    ist.dec = choose_decoder(o, ist.file.ctx.get(), ist.st);
    // Uses the codec_id that choose_decoder may just have changed, so it cannot move above that
    // call.
    ist.decoder_opts = filter_codec_opts(o.g.codec_opts, parameters->codec_id, ist.file.ctx.get(), ist.st, ist.dec);
    // dec is null when no decoder is found for the codec; a context is allocated even then and can
    // hold the parameters.
    ist.dec_ctx.reset(avcodec_alloc_context3(ist.dec));
    if (!ist.dec_ctx)
        give_up("Error allocating the decoder context.\n");
    if (avcodec_parameters_to_context(ist.dec_ctx.get(), parameters) < 0)
        give_up("Error initializing the decoder context.\n");
    if (o.bitexact)
        ist.dec_ctx->flags |= AV_CODEC_FLAG_BITEXACT;

    // type() reads dec_ctx, so it is valid only after the parameters have been copied in.
    if (ist.type() == AVMEDIA_TYPE_VIDEO) {
        apply_video_options(o, ist);
    } else if (ist.type() == AVMEDIA_TYPE_AUDIO) {
        ist.guess_layout_max = value_for(ist, o.guess_layout_max).value_or(INT_MAX);
        guess_input_channel_layout(ist);
    } else if (ist.type() == AVMEDIA_TYPE_SUBTITLE || ist.type() == AVMEDIA_TYPE_DATA) {
        apply_subtitle_options(o, ist);
    }
    // Carries changes such as a guessed channel layout or a canvas size back to the stream's
    // parameters.
    if (avcodec_parameters_from_context(parameters, ist.dec_ctx.get()) < 0)
        give_up("Error initializing the decoder context.\n");
}

} // namespace transcli
