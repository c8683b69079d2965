/*
 * Makes an output stream and settles from the command line how it is to be filled.
 * new_output_stream adds the stream to the muxer, the file and the run, and then applies the
 * options in a fixed order: copying or an encoder, the encoder's context, what concerns muxing,
 * and last what depends on the type. init_output_filter does the same for an output of a filter
 * graph and refuses options that clash with it. Values that cannot be parsed end the run through
 * fatal or give_up, and the code after such a call counts on its not returning.
 */
#include "transcli/stream_creation.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/presets.h"

#include <algorithm>
#include <cstring>

namespace transcli {
namespace {

constexpr size_t matrix_size = 64;
constexpr int largest_aspect_term = 255;

// Empty when no option matches the stream, so callers can tell "not given" from a given value and
// supply their own default.
template <class T>
std::optional<T> value_for(const OutputStream& ost, const PerStream<T>& option)
{
    return option.match_per_stream_opt(ost.file.ctx.get(), ost.st);
}

void choose_encoder(const OptionsContext& o, OutputStream& ost)
{
    const bool encodable = is_audio_or_video(ost.type()) || ost.type() == AVMEDIA_TYPE_SUBTITLE;
    // Types that are not encoded here, such as data, are treated as if "copy" had been asked for.
    // An empty name, when nothing was given, is not "copy" and leads to the automatic choice
    // below.
    const std::optional<std::string> name = encodable ? value_for(ost, o.codec_names) : "copy";
    ost.stream_copy = name == "copy";
    ost.encoding_needed = !ost.stream_copy;
    if (ost.stream_copy)
        return;

    const AVFormatContext& muxer = *ost.file.ctx;
    AVCodecID& id = ost.st->codecpar->codec_id;
    if (name) {
        ost.enc = find_codec_or_die(*name, ost.type(), Coding::encoder);
        id = ost.enc->id;
        return;
    }
    id = av_guess_codec(muxer.oformat, nullptr, muxer.url, nullptr, ost.type());
    ost.enc = avcodec_find_encoder(id);
    if (!ost.enc) {
        av_log(nullptr, AV_LOG_FATAL,
               "Automatic encoder selection failed for output stream #%d:%d. Default encoder for format %s (codec %s) "
               "is probably disabled. Please choose an encoder manually.\n",
               ost.file.index, ost.index, muxer.oformat->name, avcodec_get_name(id));
        fatal("Error selecting an encoder for stream %d:%d\n", ost.file.index, ost.index);
    }
}

void create_encoder_context(const OptionsContext& o, OutputStream& ost)
{
    // Copied streams get a context too, with no codec in it: the code below writes its flags and
    // tag, and print_final_stats reads it for every stream.
    ost.enc_ctx.reset(avcodec_alloc_context3(ost.enc));
    if (!ost.enc_ctx)
        give_up("Error allocating the encoding context.\n");
    AVCodecContext& encoder = *ost.enc_ctx;
    encoder.codec_type = ost.type();
    ost.encoder_opts = filter_codec_opts(o.g.codec_opts, ost.enc ? ost.enc->id : AV_CODEC_ID_NONE, ost.file.ctx.get(),
                                         ost.st, ost.enc);
    if (const auto preset = ost.enc ? value_for(ost, o.presets) : std::nullopt)
        apply_avpreset(ost, *preset);
    if (o.bitexact)
        encoder.flags |= AV_CODEC_FLAG_BITEXACT;
    // Some formats keep codec headers once in the file header; the flag makes the encoder put them
    // in extradata instead of in the packets.
    if (ost.file.format_has(AVFMT_GLOBALHEADER))
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const auto tag = value_for(ost, o.codec_tags))
        ost.st->codecpar->codec_tag = encoder.codec_tag = parse_codec_tag(*tag);
    // A negative value counts as not given. A quality of 5 becomes 5 * 118 = 590 lambda units; the
    // limit comes before the conversion because a double beyond the range of int must not be
    // converted.
    if (const double quality = value_for(ost, o.qscale).value_or(-1); quality >= 0) {
        encoder.flags |= AV_CODEC_FLAG_QSCALE;
        encoder.global_quality = int(std::min<double>(FF_QP2LAMBDA * quality, INT_MAX));
    }
}

// The denominator must be positive, while the caller chooses how low the numerator may go: "1:25"
// passes for both callers, "-1" only for the encoder's time base, where apply_muxing_options
// allows any numerator.
AVRational parse_time_base(const std::string& text, int smallest_numerator)
{
    AVRational ratio{};
    if (av_parse_ratio(&ratio, text.c_str(), INT_MAX, 0, nullptr) < 0 || ratio.num < smallest_numerator ||
        ratio.den <= 0)
        fatal("Invalid time base: %s\n", text.c_str());
    return ratio;
}

void apply_muxing_options(const OptionsContext& o, OutputStream& ost)
{
    if (size_t(ost.index) < o.streamid_map.size())
        ost.st->id = o.streamid_map[ost.index];
    if (const auto text = value_for(ost, o.time_bases))
        ost.st->time_base = parse_time_base(*text, 1);
    if (const auto text = value_for(ost, o.enc_time_bases))
        ost.enc_timebase = parse_time_base(*text, INT_MIN);

    ost.max_frames = value_for(ost, o.max_frames).value_or(unlimited);
    if (ost.type() != AVMEDIA_TYPE_VIDEO && o.max_frames.match_per_type_opt("")) {
        av_log(nullptr, AV_LOG_WARNING,
               "Applying unspecific -frames to non video streams, maybe you meant -vframes ?\n");
    }
    if (const std::string filters = value_for(ost, o.bitstream_filters).value_or(""); !filters.empty()) {
        if (const int result = av_bsf_list_parse_str(filters.c_str(), Out(ost.bsf_ctx)); result < 0)
            give_up("Error parsing bitstream filter sequence '%s': %s\n", filters.c_str(), error_text(result).c_str());
    }
    ost.copy_prior_start = value_for(ost, o.copy_prior_start).value_or(-1);
    if (ost.type() == AVMEDIA_TYPE_VIDEO || ost.type() == AVMEDIA_TYPE_SUBTITLE)
        ost.copy_initial_nonkeyframes = value_for(ost, o.copy_initial_nonkeyframes).value_or(0);
    ost.disposition = value_for(ost, o.disposition);
    ost.max_muxing_queue_size = value_for(ost, o.max_muxing_queue_size).value_or(ost.max_muxing_queue_size);
    ost.muxing_queue_data_threshold =
        value_for(ost, o.muxing_queue_data_threshold).value_or(ost.muxing_queue_data_threshold);
}

/// "Filtergraph 'text'" or "Filtergraph script 'name'", for messages; nothing for a stream without filters.
std::optional<std::string> describe_own_filters(const OutputStream& ost)
{
    if (ost.filters)
        return format_text("Filtergraph '%s'", ost.filters->c_str());
    if (ost.filters_script)
        return format_text("Filtergraph script '%s'", ost.filters_script->c_str());
    return std::nullopt;
}

void check_streamcopy_filters(const OutputStream& ost)
{
    if (const auto filters = describe_own_filters(ost)) {
        give_up("%s was defined for %s output stream %d:%d but codec copy was selected.\n"
                "Filtering and streamcopy cannot be used together.\n",
                filters->c_str(), media_type_name(ost.type()), ost.file.index, ost.index);
    }
}

std::string get_ost_filters(const OutputStream& ost)
{
    // Without a script or a text, video gets "null" and sound "anull", which pass frames through
    // unchanged, so an encoded stream always has a graph description.
    if (!ost.filters_script)
        return ost.filters.value_or(ost.type() == AVMEDIA_TYPE_VIDEO ? "null" : "anull");
    if (ost.filters)
        give_up("Both -filter and -filter_script set for output stream #%d:%d.\n", ost.file.index, ost.index);
    const std::optional<std::string> script = read_file(*ost.filters_script);
    if (!script)
        exit_program(exit_failed);
    return *script;
}

void apply_filter_options(const OptionsContext& o, OutputStream& ost)
{
    ost.filters_script = value_for(ost, o.filter_scripts);
    ost.filters = value_for(ost, o.filters);
    if (ost.stream_copy)
        return check_streamcopy_filters(ost);
    ost.avfilter = get_ost_filters(ost);
    ost.autoscale = value_for(ost, o.autoscale).value_or(1);
    ost.sws_dict = o.g.sws_dict;
    ost.swr_opts = o.g.swr_opts;
    // Such samples travel in 32-bit containers, so the resampler has to be told that just 24 bits
    // count.
    if (av_get_exact_bits_per_sample(ost.enc->id) == 24)
        ost.swr_opts.set("output_sample_bits", "24");
}

void apply_frame_size(const OptionsContext& o, OutputStream& ost)
{
    const auto size = value_for(ost, o.frame_sizes);
    if (size && av_parse_video_size(&ost.enc_ctx->width, &ost.enc_ctx->height, size->c_str()) < 0)
        fatal("Invalid frame size: %s.\n", size->c_str());
}

void apply_rate_and_aspect(const OptionsContext& o, OutputStream& ost)
{
    const auto rate = value_for(ost, o.frame_rates);
    if (rate && av_parse_video_rate(&ost.frame_rate, rate->c_str()) < 0)
        fatal("Invalid framerate value: %s\n", rate->c_str());
    const auto max_rate = value_for(ost, o.max_frame_rates);
    if (max_rate && av_parse_video_rate(&ost.max_frame_rate, max_rate->c_str()) < 0)
        fatal("Invalid maximum framerate value: %s\n", max_rate->c_str());
    if (rate && max_rate)
        give_up("Only one of -fpsmax and -r can be set for a stream.\n");
    if ((rate || max_rate) && settings.video_sync_method == VideoSync::passthrough)
        av_log(nullptr, AV_LOG_ERROR, "Using -vsync 0 and -r/-fpsmax can produce invalid output files\n");

    if (const auto aspect = value_for(ost, o.frame_aspect_ratios)) {
        AVRational& ratio = ost.frame_aspect_ratio;
        // Neither term may exceed 255, so a decimal is rounded to a near fraction: 1.7778 becomes
        // 16/9.
        if (av_parse_ratio(&ratio, aspect->c_str(), largest_aspect_term, 0, nullptr) < 0 || ratio.num <= 0 ||
            ratio.den <= 0)
            fatal("Invalid aspect ratio: %s\n", aspect->c_str());
    }
}

// A leading "+" sets keep_pix_fmt. "+yuv420p" sets the flag and the format, while a bare "+" sets
// the flag alone and leaves the encoder's format as it is. The name is taken by value because the
// prefix is cut from it.
void apply_pixel_format(OutputStream& ost, std::string name)
{
    ost.keep_pix_fmt = strip_prefix(name, "+");
    if (ost.keep_pix_fmt && name.empty())
        return;
    ost.enc_ctx->pix_fmt = av_get_pix_fmt(name.c_str());
    if (ost.enc_ctx->pix_fmt == AV_PIX_FMT_NONE)
        fatal("Unknown pixel format requested: %s.\n", name.c_str());
}

/// A copy of the values in memory that an encoder context can own.
template <class T>
T* library_copy(const std::vector<T>& values)
{
    // The context frees its matrices and overrides with the library's own function, so memory of a
    // vector or of new would not do.
    return static_cast<T*>(allocated(av_memdup(values.data(), values.size() * sizeof(T))));
}

uint16_t* parse_matrix_coeffs(const std::string& text)
{
    std::vector<uint16_t> matrix;
    for (const std::string& coefficient : split(text, ','))
        matrix.push_back(uint16_t(leading_number(coefficient, 10).value));
    // Fewer than 64 values are refused, with the index of the last one in the message: 10 values
    // name coeff 9. Surplus values are cut off.
    if (matrix.size() < matrix_size)
        fatal("Syntax error in matrix \"%s\" at coeff %d\n", text.c_str(), int(matrix.size()) - 1);
    matrix.resize(matrix_size);
    return library_copy(matrix);
}

void apply_rc_overrides(AVCodecContext& encoder, const std::string& text)
{
    std::vector<RcOverride> overrides;
    // "0,100,20" fixes the quantiser at 20 with a factor of 1, while "0,100,-50" gives a qscale of
    // 0 and a factor of 0.5. An entry with fewer than three numbers ends the run.
    for (const std::string& entry : split(text, '/')) {
        RcOverride& range = overrides.emplace_back();
        int quality = 0;
        if (std::sscanf(entry.c_str(), "%d,%d,%d", &range.start_frame, &range.end_frame, &quality) != 3)
            fatal("error parsing rc_override\n");
        // A positive value is a quantiser, any other a percentage of the usual quality.
        range.qscale = std::max(quality, 0);
        range.quality_factor = quality > 0 ? 1 : float(quality) / -100;
    }
    encoder.rc_override = library_copy(overrides);
    encoder.rc_override_count = int(overrides.size());
}

/// A name that no other stream of the run has, and that the same command line gives again in its second pass.
std::string take_pass_log_name(OutputStream& ost, const std::string& prefix)
{
    // Numbering starts at the count of rate control overrides and goes up until the name is new to
    // the run. With the default prefix and no overrides, two streams get ffmpeg2pass-0.log and
    // ffmpeg2pass-1.log. Streams must be created in the same order in both passes to find their
    // own files.
    for (int number = ost.enc_ctx->rc_override_count;; ++number) {
        std::string name = format_text("%s-%d.log", prefix.c_str(), number);
        if (ost.file.run.pass_log_names.insert(name).second)
            return name;
    }
}

void set_up_two_passes(OutputStream& ost, int pass, const std::string& prefix)
{
    // A pass of 1 writes statistics, 2 reads them, and 3 does both.
    const bool writes = pass & 1;
    const bool reads = pass & 2;
    ost.enc_ctx->flags |= (writes ? AV_CODEC_FLAG_PASS1 : 0) | (reads ? AV_CODEC_FLAG_PASS2 : 0);
    // The flag also goes into the encoder's options, appended to any flags the user gave instead
    // of replacing them.
    if (writes)
        ost.encoder_opts.set("flags", "+pass1", AV_DICT_APPEND);
    if (reads)
        ost.encoder_opts.set("flags", "+pass2", AV_DICT_APPEND);

    const std::string name = take_pass_log_name(ost, prefix);
    if (ost.enc->name == std::string_view("libx264")) // it reads and writes the file by itself
        return ost.encoder_opts.set_default("stats", name);
    // Reading comes before writing: in a pass that does both, opening the same name with "w" would
    // empty the file first.
    if (reads) {
        std::optional<std::string> statistics = read_file(name);
        if (!statistics)
            fatal("Error reading log file '%s' for pass-2 encoding\n", name.c_str());
        ost.pass_statistics = std::move(*statistics);
        // The encoder gets a pointer into the string held by the stream, so that string must not
        // be moved or changed while the encoder uses it.
        ost.enc_ctx->stats_in = ost.pass_statistics.data();
    }
    if (writes) {
        ost.logfile.reset(std::fopen(name.c_str(), "wbe"));
        if (!ost.logfile)
            fatal("Cannot write log file '%s' for pass-1 encoding: %s\n", name.c_str(), std::strerror(errno));
    }
}

void apply_video_encoding_options(const OptionsContext& o, OutputStream& ost)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    apply_frame_size(o, ost);
    encoder.bits_per_raw_sample = settings.frame_bits_per_raw_sample;
    if (const auto name = value_for(ost, o.frame_pix_fmts))
        apply_pixel_format(ost, *name);
    ost.st->sample_aspect_ratio = encoder.sample_aspect_ratio;
    if (settings.intra_only)
        encoder.gop_size = 0;
    if (settings.psnr_on)
        encoder.flags |= AV_CODEC_FLAG_PSNR;

    if (const auto text = value_for(ost, o.intra_matrices))
        encoder.intra_matrix = parse_matrix_coeffs(*text);
    if (const auto text = value_for(ost, o.chroma_intra_matrices)) {
        // The stream owns this matrix and the encoder just points to it, unlike the other two,
        // which are handed to the context.
        ost.chroma_intra_matrix.reset(parse_matrix_coeffs(*text));
        encoder.chroma_intra_matrix = ost.chroma_intra_matrix.get();
    }
    if (const auto text = value_for(ost, o.inter_matrices))
        encoder.inter_matrix = parse_matrix_coeffs(*text);
    // Has to come before the two-pass setup, which reads the number of overrides.
    if (const auto text = value_for(ost, o.rc_overrides))
        apply_rc_overrides(encoder, *text);
    if (const int pass = value_for(ost, o.pass).value_or(0))
        set_up_two_passes(ost, pass, value_for(ost, o.passlogfiles).value_or("ffmpeg2pass"));

    ost.forced_keyframes.set_text(value_for(ost, o.forced_key_frames).value_or(""));
    ost.force_fps = value_for(ost, o.force_fps).value_or(0);
    ost.top_field_first = value_for(ost, o.top_field_first).value_or(-1);
}

// An output index of -1 in a map fits every file or every stream. Entries are added in the order
// of the maps, so source channels 1 and then 0 give the list 1, 0. A channel of -1 adds a muted
// entry and needs no source; a map for another source is passed over.
void apply_channel_maps(const OptionsContext& o, OutputStream& ost)
{
    for (const AudioChannelMap& map : o.audio_channel_maps) {
        if ((map.ofile_idx != -1 && map.ofile_idx != ost.file.index) ||
            (map.ostream_idx != -1 && map.ostream_idx != ost.index))
            continue;
        const bool muted = map.channel_idx == -1;
        if (!muted && !ost.source) {
            av_log(nullptr, AV_LOG_FATAL, "Cannot determine input stream for channel mapping %d.%d\n", ost.file.index,
                   ost.index);
        } else if (muted || (ost.source->file.index == map.file_idx && ost.source->st->index == map.stream_idx)) {
            ost.audio_channels_map.push_back(map.channel_idx);
        }
    }
}

void apply_audio_encoding_options(const OptionsContext& o, OutputStream& ost)
{
    AVCodecContext& encoder = *ost.enc_ctx;
    if (const auto channels = value_for(ost, o.audio_channels))
        av_channel_layout_default(&encoder.ch_layout, *channels);
    if (const auto name = value_for(ost, o.sample_fmts)) {
        encoder.sample_fmt = av_get_sample_fmt(name->c_str());
        if (encoder.sample_fmt == AV_SAMPLE_FMT_NONE)
            fatal("Invalid sample format '%s'\n", name->c_str());
    }
    encoder.sample_rate = value_for(ost, o.audio_sample_rate).value_or(encoder.sample_rate);
    ost.apad = value_for(ost, o.apad);
    apply_channel_maps(o, ost);
}

void apply_options_of_type(const OptionsContext& o, OutputStream& ost)
{
    if (ost.type() == AVMEDIA_TYPE_VIDEO)
        apply_rate_and_aspect(o, ost);
    // Filter options are read for copied streams as well, just so that they can be refused.
    if (is_audio_or_video(ost.type()))
        apply_filter_options(o, ost);
    // need_output and choose_output skip finished streams, so nothing waits for data from an
    // attachment.
    if (ost.type() == AVMEDIA_TYPE_ATTACHMENT) // all of it goes into the header
        ost.finished = ENCODER_FINISHED;
    if (ost.stream_copy)
        return;
    // Only audio, video and subtitles get this far, since choose_encoder makes every other type a
    // copy; the last branch is therefore for subtitles.
    if (ost.type() == AVMEDIA_TYPE_VIDEO)
        apply_video_encoding_options(o, ost);
    else if (ost.type() == AVMEDIA_TYPE_AUDIO)
        apply_audio_encoding_options(o, ost);
    else
        apply_frame_size(o, ost);
}

} // namespace

OutputStream& new_output_stream(const OptionsContext& o, OutputFile& file, AVMediaType type, InputStream* source)
{
    AVStream* stream = avformat_new_stream(file.ctx.get(), nullptr);
    if (!stream)
        fatal("Could not alloc stream.\n");
    stream->codecpar->codec_type = type;
    // The file owns the stream and the run keeps a bare pointer, which stays good because the
    // object itself does not move when the list grows.
    OutputStream& ost = *file.streams.emplace_back(std::make_unique<OutputStream>(file, stream));
    file.run.output_streams.push_back(&ost);
    ost.source = ost.sync_ist = source;
    if (source) {
        // An input stream that feeds an output must be read: pass_on drops the packets of a
        // discarded one. The demuxer goes back to what the user asked for.
        source->discard = false;
        source->st->discard = AVDiscard(source->user_set_discard);
    }
    // Each step builds on earlier ones: the encoder is needed to make its context, and the context
    // must exist before the options of a type are written into it.
    choose_encoder(o, ost);
    create_encoder_context(o, ost);
    apply_muxing_options(o, ost);
    apply_options_of_type(o, ost);
    return ost;
}

void init_output_filter(OutputFilter& pad, const OptionsContext& o, OutputFile& file)
{
    if (!is_audio_or_video(pad.type))
        fatal("Only video and audio filters are supported currently.\n");
    OutputStream& ost = new_output_stream(o, file, pad.type, nullptr);
    ost.filter = &pad;
    pad.ost = &ost;
    // The conflicts are checked only now because the options are matched against a stream that has
    // to exist first.
    if (ost.stream_copy) {
        give_up("Streamcopy requested for output stream %d:%d, which is fed from a complex filtergraph. Filtering and "
                "streamcopy cannot be used together.\n",
                file.index, ost.index);
    }
    if (const auto filters = describe_own_filters(ost)) {
        const char* option = ost.filters ? "-vf/-af/-filter" : "-filter_script";
        give_up("%s was specified through the %s option for output stream %d:%d, which is fed from a complex "
                "filtergraph.\n%s and -filter_complex cannot be used together for the same stream.\n",
                filters->c_str(), option, file.index, ost.index, option);
    }
}

} // namespace transcli
