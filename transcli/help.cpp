/*
 * Prints the help texts for -h. The value is split at '=': a known topic with a name goes to the
 * function that looks up that one component, and other values lead to the general option list. The
 * option list is the program's own table filtered section by section, while options of the FFmpeg
 * libraries are printed by walking their AVClass trees. Lookups that fail are logged and end the
 * help without an error to the caller.
 */
#include "transcli/help.h"

#include "transcli/ChannelLayout.h"
#include "transcli/Settings.h"
#include "transcli/listings.h"
#include "transcli/logging.h"
#include "transcli/text.h"

namespace transcli {
namespace {

// Used as a filter for av_opt_show2, which shows an option when it has at least one of the flags,
// so options for decoding only and for encoding only both appear.
constexpr int coding_flags = AV_OPT_FLAG_DECODING_PARAM | AV_OPT_FLAG_ENCODING_PARAM;
constexpr int filtering_flags = AV_OPT_FLAG_VIDEO_PARAM | AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_FILTERING_PARAM;
constexpr int thread_capabilities =
    AV_CODEC_CAP_FRAME_THREADS | AV_CODEC_CAP_SLICE_THREADS | AV_CODEC_CAP_OTHER_THREADS;

/// A section of the help: the options with all `required` flags, no `rejected` one and, if any, an `alternative`.
struct Section {
    const char* heading;
    int required;
    int rejected;
    // Unlike `required`, one matching flag is enough here, and zero turns the test off.
    int alternative = 0;
};

constexpr int media_flags = OPT_AUDIO | OPT_VIDEO | OPT_SUBTITLE;
// The rejected flags keep basic and advanced options apart. An option with OPT_VIDEO and
// OPT_EXPERT, for example, is refused by "Video options:" because of OPT_EXPERT and accepted by
// "Advanced Video options:", which requires both flags. A new section whose `required` holds
// OPT_EXPERT is hidden from the basic help.
constexpr Section sections[] = {
    {"Print help / information / capabilities:", OPT_EXIT, 0},
    {"Global options (affect whole program instead of just one file):", 0, per_file_flags | OPT_EXIT | OPT_EXPERT},
    {"Advanced global options:", OPT_EXPERT, per_file_flags | OPT_EXIT},
    {"Per-file main options:", 0, OPT_EXPERT | media_flags | OPT_EXIT, per_file_flags},
    {"Advanced per-file options:", OPT_EXPERT, media_flags, per_file_flags},
    {"Video options:", OPT_VIDEO, OPT_EXPERT | OPT_AUDIO},
    {"Advanced Video options:", OPT_VIDEO | OPT_EXPERT, OPT_AUDIO},
    {"Audio options:", OPT_AUDIO, OPT_EXPERT | OPT_VIDEO},
    {"Advanced Audio options:", OPT_AUDIO | OPT_EXPERT, OPT_VIDEO},
    {"Subtitle options:", OPT_SUBTITLE, 0},
};

// Goes through the whole option table for each section, so options keep their table order within
// it.
void show_help_options(const Section& section)
{
    bool first = true;
    for (const OptionDef& def : option_table()) {
        if ((def.flags & section.required) != section.required || (def.flags & section.rejected) ||
            (section.alternative && !(def.flags & section.alternative)))
            continue;
        // The heading waits for the first match, so a section without options prints no heading,
        // only the closing blank line.
        if (std::exchange(first, false))
            std::puts(section.heading);
        // The name and its argument are joined first so that the padding to 17 characters covers
        // both; a longer text is not cut but pushes its description to the right.
        const std::string usage = def.argname ? format_text("%s %s", def.name, def.argname) : def.name;
        std::printf("-%-17s  %s\n", usage.c_str(), def.help);
    }
    std::puts("");
}

// Prints the options of a class and then, depth first, those of its child classes. A null class is
// accepted, so callers can pass the priv_class of a component that has no private options.
void show_help_children(const AVClass* option_class, int flags)
{
    if (!option_class)
        return;
    // A class without an option table prints nothing itself, but its children are still visited.
    if (option_class->option) {
        av_opt_show2(&option_class, nullptr, flags, 0);
        std::puts("");
    }
    // The iterator keeps its place here and must start from null; each level of the recursion has
    // its own.
    void* position = nullptr;
    while (const AVClass* child = av_opt_child_class_iterate(option_class, &position))
        show_help_children(child, flags);
}

// An unknown topic is reported and then treated like an empty one, so the user still gets the
// basic help.
void show_help_default(const std::string& topic)
{
    const bool advanced = topic == "long" || topic == "full";
    if (!advanced && !topic.empty())
        av_log(nullptr, AV_LOG_ERROR, "Unknown help option '%s'.\n", topic.c_str());
    show_usage();
    std::puts(
        "Getting help:\n"
        "    -h      -- print basic options\n"
        "    -h long -- print more options\n"
        "    -h full -- print all options (including all format and codec specific options, very long)\n"
        "    -h type=name -- print all options for the named decoder/encoder/demuxer/muxer/filter/bsf/protocol\n");
    for (const Section& section : sections) {
        // Plain -h prints the six sections that do not require OPT_EXPERT; "long" and "full" print
        // all ten.
        if (advanced || !(section.required & OPT_EXPERT))
            show_help_options(section);
    }
    std::puts("");
    if (topic != "full")
        return;
    // Only "full" gets this far. Each call starts at the root class of one library and reaches its
    // components as child classes, which is why this output is so long.
    show_help_children(avcodec_get_class(), coding_flags);
    show_help_children(avformat_get_class(), coding_flags);
    show_help_children(sws_get_class(), coding_flags);
    show_help_children(swr_get_class(), AV_OPT_FLAG_AUDIO_PARAM);
    show_help_children(avfilter_get_class(), filtering_flags);
    show_help_children(av_bsf_get_class(), AV_OPT_FLAG_VIDEO_PARAM | AV_OPT_FLAG_AUDIO_PARAM | AV_OPT_FLAG_BSF_PARAM);
}

// Takes a container and a function that turns one item into text. An empty container prints no
// line at all, so a codec that declares no restriction is not shown with an empty list.
template <class Items, class Describe>
void print_supported(const char* what, const Items& items, Describe describe)
{
    if (!items.empty())
        std::printf("    Supported %s: %s\n", what, join(items, " ", describe).c_str());
}

// A null value means that the component does not state this detail, and the line is left out.
void print_detail(const char* label, const char* value)
{
    if (value)
        std::printf("    %s: %s.\n", label, value);
}

void print_capabilities(const AVCodec& codec)
{
    // The "threads" entry is a mask of three bits, and the test below succeeds if one of them is
    // set, so frame threading alone is enough to print it.
    static constexpr NamedFlag names[] = {{"horizband", AV_CODEC_CAP_DRAW_HORIZ_BAND},
                                          {"dr1", AV_CODEC_CAP_DR1},
                                          {"trunc", AV_CODEC_CAP_TRUNCATED},
                                          {"delay", AV_CODEC_CAP_DELAY},
                                          {"small", AV_CODEC_CAP_SMALL_LAST_FRAME},
                                          {"subframes", AV_CODEC_CAP_SUBFRAMES},
                                          {"exp", AV_CODEC_CAP_EXPERIMENTAL},
                                          {"chconf", AV_CODEC_CAP_CHANNEL_CONF},
                                          {"paramchange", AV_CODEC_CAP_PARAM_CHANGE},
                                          {"variable", AV_CODEC_CAP_VARIABLE_FRAME_SIZE},
                                          {"threads", thread_capabilities},
                                          {"avoidprobe", AV_CODEC_CAP_AVOID_PROBING},
                                          {"hardware", AV_CODEC_CAP_HARDWARE},
                                          {"hybrid", AV_CODEC_CAP_HYBRID}};
    std::printf("    General capabilities: ");
    for (const auto& [name, flag] : names) {
        if (codec.capabilities & flag)
            std::printf("%s ", name);
    }
    // Ends the line begun above in both cases; "none" appears only when no capability bit is set.
    std::puts(codec.capabilities ? "" : "none");
}

// Masking removes the capabilities that have nothing to do with threads, so that the cases can
// compare exact values. Frame and slice threading together need a case of their own, since neither
// single case would match.
const char* threading_name(const AVCodec& codec)
{
    switch (codec.capabilities & thread_capabilities) {
    case AV_CODEC_CAP_FRAME_THREADS | AV_CODEC_CAP_SLICE_THREADS:
        return "frame and slice";
    case AV_CODEC_CAP_FRAME_THREADS:
        return "frame";
    case AV_CODEC_CAP_SLICE_THREADS:
        return "slice";
    case AV_CODEC_CAP_OTHER_THREADS:
        return "other";
    default:
        return "none";
    }
}

// Expects a codec that was already found. Lists that the codec leaves empty are skipped, and its
// private options come last.
void print_codec(const AVCodec& codec)
{
    std::printf("%s %s [%s]:\n", av_codec_is_encoder(&codec) ? "Encoder" : "Decoder", codec.name,
                text_or(codec.long_name, ""));
    print_capabilities(codec);
    if (is_audio_or_video(codec.type))
        std::printf("    Threading capabilities: %s\n", threading_name(codec));
    if (const auto configs = hardware_configs(&codec); !configs.empty()) {
        const auto device = [](auto* config) {
            return text_or(av_hwdevice_get_type_name(config->device_type), "none");
        };
        std::printf("    Supported hardware devices: %s \n", join(configs, " ", device).c_str());
    }
    // Frame rates are structures, so the list is collected by hand: it may be null, and it ends at
    // the first entry whose numerator is 0. An entry of 30000 over 1001 is printed as
    // "30000/1001".
    std::vector<AVRational> rates;
    for (const AVRational* rate = codec.supported_framerates; rate && rate->num; ++rate)
        rates.push_back(*rate);
    print_supported("framerates", rates, [](AVRational rate) { return format_text("%d/%d", rate.num, rate.den); });
    // Each of these arrays ends with its own marker value, which must match the element type:
    // AV_PIX_FMT_NONE here, 0 for sample rates and AV_SAMPLE_FMT_NONE for sample formats.
    print_supported("pixel formats", list_until(codec.pix_fmts, AV_PIX_FMT_NONE), av_get_pix_fmt_name);
    print_supported("sample rates", list_until(codec.supported_samplerates, 0),
                    [](int n) { return std::to_string(n); });
    print_supported("sample formats", list_until(codec.sample_fmts, AV_SAMPLE_FMT_NONE), av_get_sample_fmt_name);
    print_supported("channel layouts", ChannelLayout::list(codec.ch_layouts), std::mem_fn(&ChannelLayout::name));
    show_help_children(codec.priv_class, coding_flags);
}

// Tries the name as that of one implementation first, then as that of a coding format. "h264" with
// `encoder` set, for instance, names no encoder but does name a format, so every encoder that
// codecs_for returns for it is described.
void show_help_codec(const char* name, bool encoder)
{
    if (const AVCodec* codec = encoder ? avcodec_find_encoder_by_name(name) : avcodec_find_decoder_by_name(name))
        return print_codec(*codec);
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(name);
    if (!descriptor)
        return av_log(nullptr, AV_LOG_ERROR, "Codec '%s' is not recognized by FFmpeg.\n", name);
    const std::vector<const AVCodec*> codecs = codecs_for(descriptor->id, encoder);
    for (const AVCodec* codec : codecs)
        print_codec(*codec);
    // The format is known but nothing implements this direction, which calls for a different
    // message from that for an unknown name.
    if (codecs.empty()) {
        av_log(nullptr, AV_LOG_ERROR,
               "Codec '%s' is known to FFmpeg, but no %s for it are available. FFmpeg might need to be recompiled with "
               "additional external libraries.\n",
               name, encoder ? "encoders" : "decoders");
    }
}

void show_help_demuxer(const char* name)
{
    const AVInputFormat* format = av_find_input_format(name);
    if (!format)
        return av_log(nullptr, AV_LOG_ERROR, "Unknown format '%s'.\n", name);
    std::printf("Demuxer %s [%s]:\n", format->name, text_or(format->long_name, ""));
    print_detail("Common extensions", format->extensions);
    show_help_children(format->priv_class, AV_OPT_FLAG_DECODING_PARAM);
}

void show_help_muxer(const char* name)
{
    // Only the short name is given; without a file name or MIME type the guess cannot fall back on
    // an extension.
    const AVOutputFormat* format = av_guess_format(name, nullptr, nullptr);
    if (!format)
        return av_log(nullptr, AV_LOG_ERROR, "Unknown format '%s'.\n", name);
    // A muxer without a default for some medium has AV_CODEC_ID_NONE, which has no descriptor. The
    // resulting null makes print_detail drop the line.
    const auto codec_name = [](AVCodecID id) {
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get(id);
        return descriptor ? descriptor->name : nullptr;
    };
    std::printf("Muxer %s [%s]:\n", format->name, text_or(format->long_name, ""));
    print_detail("Common extensions", format->extensions);
    print_detail("Mime type", format->mime_type);
    print_detail("Default video codec", codec_name(format->video_codec));
    print_detail("Default audio codec", codec_name(format->audio_codec));
    print_detail("Default subtitle codec", codec_name(format->subtitle_codec));
    show_help_children(format->priv_class, AV_OPT_FLAG_ENCODING_PARAM);
}

void show_help_protocol(const char* name)
{
    const AVClass* options = avio_protocol_get_class(name);
    if (!options)
        return av_log(nullptr, AV_LOG_ERROR, "Unknown protocol '%s'.\n", name);
    show_help_children(options, coding_flags);
}

// Describes one side of a filter, so the caller runs it once for inputs and once for outputs.
void print_pads(const AVFilter& filter, bool outputs)
{
    const AVFilterPad* pads = outputs ? filter.outputs : filter.inputs;
    const int count = int(avfilter_filter_pad_count(&filter, outputs));
    std::puts(outputs ? "    Outputs:" : "    Inputs:");
    for (int i = 0; i < count; ++i) {
        std::printf("       #%d: %s (%s)\n", i, avfilter_pad_get_name(pads, i),
                    media_type_name(avfilter_pad_get_type(pads, i)));
    }
    // Checked before the count, because a filter whose pads depend on its options may have no
    // static pads and yet be neither source nor sink. A filter with no inputs is a source, one
    // with no outputs a sink.
    if (has_dynamic_pads(filter, outputs))
        std::puts("        dynamic (depending on the options)");
    else if (count == 0)
        std::printf("        none (%s filter)\n", outputs ? "sink" : "source");
}

void show_help_filter(const char* name)
{
    const AVFilter* filter = avfilter_get_by_name(name);
    if (!filter)
        return av_log(nullptr, AV_LOG_ERROR, "Unknown filter '%s'.\n", name);
    std::printf("Filter %s\n", filter->name);
    if (filter->description)
        std::printf("  %s\n", filter->description);
    if (filter->flags & AVFILTER_FLAG_SLICE_THREADS)
        std::puts("    slice threading supported");
    print_pads(*filter, false);
    print_pads(*filter, true);
    show_help_children(filter->priv_class, filtering_flags);
    if (filter->flags & AVFILTER_FLAG_SUPPORT_TIMELINE)
        std::puts("This filter has support for timeline through the 'enable' option.");
}

void show_help_bsf(const char* name)
{
    const AVBitStreamFilter* filter = av_bsf_get_by_name(name);
    if (!filter)
        return av_log(nullptr, AV_LOG_ERROR, "Unknown bit stream filter '%s'.\n", name);
    std::printf("Bit stream filter %s\n", filter->name);
    // A filter that lists no codecs gets no such line.
    print_supported("codecs", list_until(filter->codec_ids, AV_CODEC_ID_NONE), avcodec_get_name);
    show_help_children(filter->priv_class, AV_OPT_FLAG_BSF_PARAM);
}

} // namespace

// Written through av_log, unlike most of the help, so the log level and callback in force apply to
// it.
void show_usage()
{
    av_log(nullptr, AV_LOG_INFO, "Command-line audio and video transcoder\n");
    av_log(nullptr, AV_LOG_INFO,
           "usage: %s [options] [[infile options] -i infile]... {[outfile options] outfile}...\n\n", program_name);
}

void show_help(const OptionCall& call)
{
    // `noun` serves only the message for a missing name, so "encoder" and "decoder" can share
    // "codec".
    struct Topic {
        const char* name;
        const char* noun;
        void (*show)(const char* name);
    };
    static constexpr Topic topics[] = {
        {"decoder", "codec", [](const char* name) { show_help_codec(name, false); }},
        {"encoder", "codec", [](const char* name) { show_help_codec(name, true); }},
        {"demuxer", "format", show_help_demuxer},
        {"muxer", "format", show_help_muxer},
        {"protocol", "protocol", show_help_protocol},
        {"filter", "filter", show_help_filter},
        {"bsf", "bitstream filter", show_help_bsf},
    };
    // Set before any output, because av_opt_show2 and show_usage write through av_log and would
    // otherwise use the previous callback.
    av_log_set_callback(log_callback_help);
    // "encoder=aac" gives "encoder" and "aac". Without '=' there is no name, so "encoder" alone
    // logs that no codec name was specified, while "long" matches no topic and reaches the default
    // help. A null value becomes an empty topic.
    const auto [wanted, name] = cut_at(text_or(call.value, ""), '=');
    for (const Topic& topic : topics) {
        if (wanted == topic.name)
            return name ? topic.show(name->c_str())
                        : av_log(nullptr, AV_LOG_ERROR, "No %s name specified.\n", topic.noun);
    }
    show_help_default(wanted);
}

} // namespace transcli
