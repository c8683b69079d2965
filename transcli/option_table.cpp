/*
 * Builds the one table that maps option names to flags, handlers and help texts. The templates
 * setting and field derive a row from the type of the variable that it fills: with_value_flags
 * completes the flags, and a stored closure calls read_value when the option is met. Rows that
 * need more than an assignment name a handler instead, and aliases send their value through
 * parse_option to another row. Each group of rows comes from its own function, and option_table
 * joins the groups once, at its first call, and returns that same vector from then on.
 */
#include "transcli/OptionDef.h"
#include "transcli/OptionsContext.h"
#include "transcli/Settings.h"
#include "transcli/banner.h"
#include "transcli/command_line.h"
#include "transcli/help.h"
#include "transcli/listings.h"
#include "transcli/logging.h"
#include "transcli/option_handlers.h"
#include "transcli/presets.h"
#include "transcli/stream_maps.h"

#include <cmath>

namespace transcli {
namespace {

using File = OptionsContext;
using Handler = std::function<void(const OptionCall&)>;
using Rows = std::vector<OptionDef>;

// Short names for the flags keep a row on one line. They are bits to be combined with |, so in |
// out marks an option for both input and output files.
constexpr int in = OPT_INPUT;
constexpr int out = OPT_OUTPUT;
constexpr int expert = OPT_EXPERT;
constexpr int video = OPT_VIDEO;
constexpr int audio = OPT_AUDIO;
constexpr int subtitle = OPT_SUBTITLE;

/// Completes an option's flags from the type that it stores, unless they already say how its value is read.
template <class T>
int with_value_flags(int flags)
{
    // A switch gets no HAS_ARG, so none is demanded after -y. A row can pass OPT_BOOL itself when
    // its variable has another type, and flags already given are kept: OPT_BOOL | HAS_ARG comes
    // back with both bits.
    if (std::is_same_v<T, bool> || (flags & OPT_BOOL))
        return flags | OPT_BOOL;
    // A time gets no OPT_INT64 although it is stored as one, since OPT_TIME already says how the
    // text is to be read.
    if (flags & OPT_TIME)
        return flags | HAS_ARG;
    // What remains is told apart by T alone. A float variable yields HAS_ARG | OPT_FLOAT, and a
    // type that matches none of the four number types counts as a string, so a new numeric type
    // needs its own branch here.
    return flags | HAS_ARG |
           (std::is_same_v<T, int>       ? OPT_INT
            : std::is_same_v<T, int64_t> ? OPT_INT64
            : std::is_same_v<T, float>   ? OPT_FLOAT
            : std::is_same_v<T, double>  ? OPT_DOUBLE
                                         : OPT_STRING);
}

// The choice of parser follows T at compile time, so a row cannot pair a variable with the wrong
// conversion. Only the int64_t branch looks at flags; in the other instances the parameter is
// unused.
template <class T>
T read_value(const OptionCall& call, [[maybe_unused]] int flags)
{
    if constexpr (std::is_floating_point_v<T>) {
        // Infinite bounds leave the range open. A float variable is parsed as a double too and
        // narrowed by the cast, so it keeps about seven significant digits.
        return T(parse_number_or_die(call.key, call.value, OPT_DOUBLE, -INFINITY, INFINITY));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        // With OPT_TIME a value such as 00:01:30 is taken as a duration and stored as 90,000,000
        // microseconds. Without the flag the same type holds a plain number, as for a size or a
        // count.
        if (flags & OPT_TIME)
            return parse_time_or_die(call.key, call.value, TimeKind::duration);
        return T(parse_number_or_die(call.key, call.value, OPT_INT64, double(INT64_MIN), double(INT64_MAX)));
    } else if constexpr (std::is_integral_v<T>) {
        // The bounds are those of int, so the cast to int cannot overflow. A bool comes this way
        // as well: the text passed for a switch must be a number, of which 0 gives false and
        // anything else true.
        return T(parse_number_or_die(call.key, call.value, OPT_INT64, INT_MIN, INT_MAX));
    } else {
        // Whatever is not a number is constructed from the C string, so a new variable type must
        // accept a const char* in its constructor.
        return T(call.value);
    }
}

/// An option that sets a process-wide value.
template <class T>
OptionDef setting(const char* name, T& value, int flags, const char* help, const char* arg = nullptr)
{
    // The closure keeps a reference to value, which must therefore live as long as the table, that
    // is until the program ends. Members of the global settings do; a local variable would not.
    // The flags kept are the row's own, which is enough because read_value asks only for OPT_TIME
    // and with_value_flags never adds that.
    const auto apply = [&value, flags](const OptionCall& call) { value = read_value<T>(call, flags); };
    return {name, with_value_flags<T>(flags), apply, help, arg};
}

/// An option that sets a value of its file.
template <class T>
OptionDef field(const char* name, T File::*member, int flags, const char* help, const char* arg = nullptr)
{
    // The row holds a pointer to a member, not an object, because the table is built before it is
    // known which file an option belongs to. The file comes with the call, so call.file must be
    // set whenever such a row is applied. A repeated option overwrites the earlier value.
    const auto apply = [member, flags](const OptionCall& call) { call.file->*member = read_value<T>(call, flags); };
    return {name, with_value_flags<T>(flags | OPT_OFFSET), apply, help, arg};
}

/// An option that sets a value for some streams of its file.
template <class T>
OptionDef field(const char* name, PerStream<T> File::*list, int flags, const char* help, const char* arg = nullptr)
{
    // A PerStream member would fit the overload above too; this one wins because it is more
    // specialised. The text after the first colon becomes the specifier, so c:a:1 is stored under
    // a:1 and a bare c under the empty string. Values are appended, so several settings for
    // different streams can stand side by side.
    const auto apply = [list, flags](const OptionCall& call) {
        (call.file->*list).append(cut_at(call.key, ':').tail.value_or(""), read_value<T>(call, flags));
    };
    return {name, with_value_flags<T>(flags | OPT_SPEC), apply, help, arg};
}

// HAS_ARG and OPT_PERFILE are added here, so the rows give only what differs. A handler without a
// value, or one for a global option, cannot be declared through this function.
OptionDef file_handler(const char* name, Handler handler, int flags, const char* help, const char* arg)
{
    return {name, flags | HAS_ARG | OPT_PERFILE, std::move(handler), help, arg};
}

/// The handler of an option that stands for another one.
Handler alias(const char* key)
{
    // The closure copies only the pointer, so key must be a string literal or live equally long.
    // The typed key is not looked at: a specifier written after the alias is not passed on, and
    // the one inside key applies. The target, without its specifier, must be a row of this table.
    return [key](const OptionCall& call) { parse_option(call, key, call.value); };
}

OptionDef listing(const char* name, void (*print)(), const char* help)
{
    // The printing functions take no arguments, so the closure drops the call. A listing that
    // needs a value has to be written as a full row, as sources and sinks are.
    return {name, OPT_EXIT, [print](const OptionCall&) { print(); }, help};
}

Rows information_commands()
{
    // OPT_EXIT sets these rows apart as commands that end the program when done. The four
    // spellings of help share a handler; the one with its own dash makes --help work, as the first
    // dash belongs to the option syntax. They name a topic without HAS_ARG, so their flags do not
    // demand one, whereas sources and sinks must have a device.
    return {
        listing("L", show_license, "show license"),
        {"h", OPT_EXIT, show_help, "show help", "topic"},
        {"?", OPT_EXIT, show_help, "show help", "topic"},
        {"help", OPT_EXIT, show_help, "show help", "topic"},
        {"-help", OPT_EXIT, show_help, "show help", "topic"},
        listing("version", show_version, "show version"),
        listing("buildconf", show_buildconf, "show how the libraries were configured"),
        listing("formats", show_formats, "list file formats"),
        listing("muxers", show_muxers, "list formats that can be written"),
        listing("demuxers", show_demuxers, "list formats that can be read"),
        listing("devices", show_devices, "list kinds of devices"),
        listing("codecs", show_codecs, "list codecs"),
        listing("decoders", show_decoders, "list decoders"),
        listing("encoders", show_encoders, "list encoders"),
        listing("bsfs", show_bsfs, "list bitstream filters"),
        listing("protocols", show_protocols, "list protocols"),
        listing("filters", show_filters, "list filters"),
        listing("pix_fmts", show_pix_fmts, "list pixel formats"),
        listing("layouts", show_layouts, "list channels and channel layouts"),
        listing("sample_fmts", show_sample_fmts, "list sample formats"),
        listing("colors", show_colors, "list colour names"),
        {"sources", OPT_EXIT | HAS_ARG, show_sources, "list the sources of an input device", "device"},
        {"sinks", OPT_EXIT | HAS_ARG, show_sinks, "list the sinks of an output device", "device"},
        listing("hwaccels", show_hwaccels, "list hardware acceleration methods"),
    };
}

Rows global_handlers()
{
    // These rows bypass with_value_flags, so HAS_ARG has to be written by hand wherever the
    // handler reads call.value. The rows for report, sameq, same_quant and vstats leave it out
    // because they take no value.
    constexpr int expert_arg = HAS_ARG | expert;
    // Two names may share a handler: lavfi and filter_complex both add a graph, and each use adds
    // another one to the run. Removed options such as sameq keep their rows so that the user gets
    // an explanation. vstats and vstats_file set the same file name, so the later of the two
    // decides.
    return {
        {"loglevel", HAS_ARG, opt_loglevel, "set how much is logged", "level"},
        {"v", HAS_ARG, opt_loglevel, "same as -loglevel", "level"},
        {"report", 0, opt_report, "copy the log into a report file"},
        {"max_alloc", HAS_ARG, opt_max_alloc, "limit the size of one allocation", "bytes"},
        {"cpuflags", expert_arg, opt_cpuflags, "turn processor features on or off", "flags"},
        {"progress", expert_arg, opt_progress, "write progress as key=value lines", "url"},
        {"timelimit", expert_arg, opt_timelimit, "limit the processor time (not available)", "seconds"},
        {"vsync", expert_arg, opt_vsync, "fit video to its rate: passthrough, cfr, vfr or drop", "method"},
        {"abort_on", expert_arg, opt_abort_on, "fail on empty_output or empty_output_stream", "flags"},
        {"filter_complex", expert_arg, opt_filter_complex, "add a complex filter graph", "graph"},
        {"lavfi", expert_arg, opt_filter_complex, "same as -filter_complex", "graph"},
        {"filter_complex_script", expert_arg, opt_filter_complex_script, "read a complex graph from a file", "file"},
        {"stats_period", expert_arg, opt_stats_period, "set the time between progress reports", "time"},
        {"sameq", video | expert, opt_removed_sameq, "removed"},
        {"same_quant", video | expert, opt_removed_sameq, "removed"},
        {"vstats", video | expert, opt_vstats, "write a line for each video frame to a file"},
        {"vstats_file", video | expert_arg, opt_vstats_file, "like -vstats, to this file", "file"},
        {"vc", video | expert_arg, opt_deprecated_device_option, "deprecated, use -channel", "channel"},
        {"tvstd", video | expert_arg, opt_deprecated_device_option, "deprecated, use -standard", "standard"},
        {"init_hw_device", expert_arg, opt_init_hw_device, "create a hardware device", "type[=name][:device]"},
        {"filter_hw_device", expert_arg, opt_filter_hw_device, "choose the hardware device of the filters", "name"},
        {"sdp_file", expert_arg | out, opt_sdp_file, "write the SDP of RTP outputs to a file", "file"},
    };
}

Rows global_settings()
{
    // Only an abbreviation. The closures refer to the members of the global object and not to this
    // local name, so they remain valid after the return.
    Settings& s = settings;
    // Most rows here are plain: the type of the member decides whether a value follows, and the
    // flags say where the help lists the option. Changing a member's type in the settings
    // therefore changes the command line syntax as well. find_stream_info is marked as a per-file
    // option of inputs but, like its neighbours, stores one value for the whole process.
    return {
        setting("hide_banner", s.hide_banner, expert, "do not print the versions at the start"),
        setting("y", s.file_overwrite, 0, "replace existing output files"),
        setting("n", s.no_file_overwrite, 0, "never replace an output file"),
        setting("ignore_unknown", s.ignore_unknown_streams, 0, "skip mapped streams of unknown type"),
        setting("copy_unknown", s.copy_unknown_streams, expert, "copy mapped streams of unknown type"),
        setting("benchmark", s.benchmark_on, expert, "print the time and memory used"),
        setting("benchmark_all", s.benchmark_all_on, expert, "print the time of every decoding and encoding step"),
        setting("stdin", s.stdin_interaction, expert, "read keys and answers from standard input"),
        setting("dump", s.pkt_dump_on, expert, "log every input packet"),
        setting("hex", s.hex_dump_on, expert, "with -dump, log the packets' bytes too"),
        setting("frame_drop_threshold", s.frame_drop_threshold, expert, "drop frames this far behind", "frames"),
        setting("async", s.audio_sync_method, expert, "stretch audio to match its timestamps", "samples"),
        setting("adrift_threshold", s.audio_drift_threshold, expert, "cut or pad audio beyond this drift", "seconds"),
        setting("copyts", s.copy_ts, expert, "keep the input's timestamps"),
        setting("start_at_zero", s.start_at_zero, expert, "with -copyts, shift the input to start at 0"),
        setting("copytb", s.copy_tb, expert, "choose the time base of copied streams", "mode"),
        setting("dts_delta_threshold", s.dts_delta_threshold, expert, "close timestamp jumps beyond this", "seconds"),
        setting("dts_error_threshold", s.dts_error_threshold, expert, "distrust timestamps this far off", "seconds"),
        setting("xerror", s.exit_on_error, expert, "fail at the first error"),
        setting("filter_threads", s.filter_nbthreads, 0, "set the threads of each simple filter graph", "count"),
        setting("filter_complex_threads", s.filter_complex_nbthreads, 0, "set the threads of complex graphs", "count"),
        setting("auto_conversion_filters", s.auto_conversion_filters, expert, "let graphs convert between formats"),
        setting("stats", s.print_stats, OPT_BOOL, "print the progress line"),
        setting("debug_ts", s.debug_ts, expert, "log timestamps at every stage"),
        setting("max_error_rate", s.max_error_rate, 0, "fail above this share of decoding errors", "ratio"),
        setting("find_stream_info", s.find_stream_info, OPT_PERFILE | in | expert, "probe the input's streams"),
        setting("bits_per_raw_sample", s.frame_bits_per_raw_sample, video, "set the bits per raw sample", "number"),
        setting("intra", s.intra_only, video | expert, "encode key frames only"),
        setting("deinterlace", s.deinterlace_on, video | expert, "deinterlace every video input"),
        setting("psnr", s.psnr_on, video | expert, "measure the PSNR of encoded frames"),
        setting("vstats_version", s.vstats_version, video | expert, "choose the line format of -vstats", "number"),
        setting("qphist", s.qp_hist, video | expert, "show a histogram of the quantiser"),
        setting("vol", s.audio_volume, audio, "set the volume (256 leaves it unchanged)", "volume"),
        setting("isync", s.input_sync, expert, "has no effect"),
    };
}

Rows file_fields()
{
    // These options hold one value for each file. A row with OPT_TIME must name an int64_t member:
    // with_value_flags adds no type to such a row, and read_value honours the flag for int64_t
    // alone. The times t, to and ss are valid on both sides, and since each file has its own
    // context, an input's -ss and an output's are stored apart.
    return {
        field("f", &File::format, in | out, "choose the file format", "format"),
        field("t", &File::recording_time, OPT_TIME | in | out, "limit the duration", "duration"),
        field("to", &File::stop_time, OPT_TIME | in | out, "stop at this time", "time"),
        field("ss", &File::start_time, OPT_TIME | in | out, "start at this time", "time"),
        field("bitexact", &File::bitexact, in | out | expert, "give the same bytes with every build"),
        field("vn", &File::video_disable, in | out | video, "leave out video"),
        field("an", &File::audio_disable, in | out | audio, "leave out audio"),
        field("sn", &File::subtitle_disable, in | out | subtitle, "leave out subtitles"),
        field("dn", &File::data_disable, in | out | video, "leave out data streams"),
        field("sseof", &File::start_time_eof, OPT_TIME | in, "start at this negative time from the end", "time"),
        field("seek_timestamp", &File::seek_timestamp, in, "read -ss as a timestamp, not from the start", "0|1"),
        field("accurate_seek", &File::accurate_seek, in | expert, "drop what is decoded before -ss"),
        field("itsoffset", &File::input_ts_offset, OPT_TIME | in | expert, "shift the input's timestamps", "time"),
        field("re", &File::rate_emu, in | expert, "read no faster than real time"),
        field("stream_loop", &File::loop, in | expert, "repeat the input (-1 for ever)", "count"),
        field("thread_queue_size", &File::thread_queue_size, in | expert, "read this far ahead", "packets"),
        field("map_chapters", &File::chapters_input_file, out | expert, "take the chapters of an input", "index"),
        field("fs", &File::limit_filesize, out, "stop at this file size", "bytes"),
        field("shortest", &File::shortest, out | expert, "stop when the shortest stream ends"),
        field("muxdelay", &File::mux_max_delay, out | expert, "set the muxer's largest delay", "seconds"),
        field("muxpreload", &File::mux_preload, out | expert, "set the muxer's initial delay", "seconds"),
    };
}

Rows shared_and_input_stream_fields()
{
    // The flags common to the three hardware decoding rows, which make sense only for video
    // inputs.
    constexpr int hardware = in | video | expert;
    // Each row appends to a list, with the specifier beside the value. c and codec fill the same
    // list, so mixing the two spellings keeps the typed order. autorotate combines OPT_BOOL with
    // HAS_ARG and so expects 0 or 1 after it, while fix_sub_duration is a bare switch. The names
    // codec, tag and ac are also used by aliases and handlers, which would fail if a row were
    // renamed.
    return {
        field("c", &File::codec_names, in | out, "choose the codec, or 'copy'", "codec"),
        field("codec", &File::codec_names, in | out, "same as -c", "codec"),
        field("tag", &File::codec_tags, in | out | expert, "set the codec tag", "fourcc"),
        field("r", &File::frame_rates, in | out | video, "set the frame rate", "rate"),
        field("s", &File::frame_sizes, in | out | video | subtitle, "set the picture size", "WxH"),
        field("pix_fmt", &File::frame_pix_fmts, in | out | video | expert, "set the pixel format", "format"),
        field("top", &File::top_field_first, in | out | video | expert, "first field: top 1, bottom 0", "field"),
        field("ar", &File::audio_sample_rate, in | out | audio, "set the sample rate", "hertz"),
        field("ac", &File::audio_channels, in | out | audio, "set the number of channels", "count"),
        field("sample_fmt", &File::sample_fmts, in | out | audio | expert, "set the sample format", "format"),
        field("itsscale", &File::ts_scale, in | expert, "multiply the input's timestamps", "factor"),
        field("reinit_filter", &File::reinit_filters, in, "rebuild graphs when the frames' format changes", "0|1"),
        field("dump_attachment", &File::dump_attachment, in | expert, "save an attachment", "file"),
        field("discard", &File::discard, in, "skip packets up to this level", "level"),
        field("hwaccel", &File::hwaccels, hardware, "decode in hardware", "method"),
        field("hwaccel_device", &File::hwaccel_devices, hardware, "choose the decoding device", "device"),
        field("hwaccel_output_format", &File::hwaccel_output_formats, hardware, "decode into this format", "format"),
        field("autorotate", &File::autorotate, OPT_BOOL | HAS_ARG | in | expert, "turn video upright", "0|1"),
        field("guess_layout_max", &File::guess_layout_max, in | audio | expert, "guess layouts up to", "channels"),
        field("fix_sub_duration", &File::fix_sub_duration, OPT_BOOL | in | subtitle | expert,
              "end each subtitle when the next begins"),
        field("canvas_size", &File::canvas_sizes, in | subtitle, "set the size that subtitles are drawn at", "WxH"),
    };
}

Rows output_stream_fields()
{
    // Shared by the rows that adjust a video encoder, so that they appear together as expert
    // options of output files.
    constexpr int tuning = out | video | expert;
    // Other options end in these rows. The aliases ask for frames, q and filter, opt_qscale for q,
    // opt_type_prefixed for bsf, and opt_timecode and opt_timestamp for metadata, so those names
    // must stay in step with their callers. The last two rows work as a pair: the packet limit
    // counts only once the waiting data exceeds the threshold, and until then the queue may grow
    // past it.
    return {
        field("pre", &File::presets, out, "read encoder options from an .avpreset file", "preset"),
        field("map_metadata", &File::metadata_map, out, "copy tags", "outfile[,metadata]:infile[,metadata]"),
        field("metadata", &File::metadata, out, "set a tag", "string=string"),
        field("program", &File::program, out, "add a program", "title=string:st=number..."),
        field("apad", &File::apad, out, "with -shortest, extend audio with silence", "arguments"),
        field("copyinkf", &File::copy_initial_nonkeyframes, OPT_BOOL | out | expert, "copy before the first key frame"),
        field("copypriorss", &File::copy_prior_start, out | expert, "copy packets from before the start", "0|1"),
        field("frames", &File::max_frames, out, "limit the number of frames", "count"),
        field("q", &File::qscale, out | expert, "encode at a fixed quality", "quality"),
        field("filter", &File::filters, out, "filter the stream", "graph"),
        field("filter_script", &File::filter_scripts, out, "read the stream's filters from a file", "file"),
        field("disposition", &File::disposition, out, "mark the stream, as with default+forced", "flags"),
        field("fpsmax", &File::max_frame_rates, out | video, "limit the frame rate", "rate"),
        field("aspect", &File::frame_aspect_ratios, out | video, "set the picture's aspect ratio", "ratio"),
        field("rc_override", &File::rc_overrides, tuning, "set the quality of frame ranges", "start,end,q/..."),
        field("pass", &File::pass, out | video, "choose the pass of a two-pass encoding", "1|2|3"),
        field("passlogfile", &File::passlogfiles, tuning, "name the two-pass statistics files", "prefix"),
        field("intra_matrix", &File::intra_matrices, tuning, "set the intra quantiser matrix", "matrix"),
        field("inter_matrix", &File::inter_matrices, tuning, "set the inter quantiser matrix", "matrix"),
        field("chroma_intra_matrix", &File::chroma_intra_matrices, tuning, "set the chroma intra matrix", "matrix"),
        field("force_fps", &File::force_fps, OPT_BOOL | tuning, "keep a rate that the encoder does not list"),
        field("force_key_frames", &File::forced_key_frames, tuning, "place key frames", "times|expr:formula|source"),
        field("autoscale", &File::autoscale, OPT_BOOL | HAS_ARG | out | expert, "keep the first picture size", "0|1"),
        field("time_base", &File::time_bases, out | expert, "suggest the stream's time base", "ratio"),
        field("enc_time_base", &File::enc_time_bases, out | expert, "set the encoder's time base", "ratio"),
        field("bsf", &File::bitstream_filters, out | expert, "apply bitstream filters", "filters"),
        field("max_muxing_queue_size", &File::max_muxing_queue_size, out | expert,
              "limit what waits for the file's header", "packets"),
        field("muxing_queue_data_threshold", &File::muxing_queue_data_threshold, out | expert,
              "apply -max_muxing_queue_size only above this size", "bytes"),
    };
}

Rows file_handlers()
{
    // Mostly older spellings with the stream type in front. alias serves where the target is
    // fixed, as from vframes to frames:v; opt_type_prefixed serves where dropping the first letter
    // leaves the name of a row, as with vtag. ab and b share opt_bitrate, which tells them apart
    // by the key. The four preset rows likewise share one handler and differ only in name, flags
    // and help. None of these rows is a switch, since file_handler always adds HAS_ARG.
    return {
        file_handler("vcodec", alias("codec:v"), in | out | video, "same as -c:v", "codec"),
        file_handler("vtag", opt_type_prefixed, in | out | video | expert, "same as -tag:v", "fourcc"),
        file_handler("acodec", alias("codec:a"), in | out | audio, "same as -c:a", "codec"),
        file_handler("channel_layout", opt_channel_layout, in | out | audio | expert, "set the channels", "layout"),
        file_handler("scodec", alias("codec:s"), in | out | subtitle, "same as -c:s", "codec"),
        file_handler("dcodec", alias("codec:d"), in | out | OPT_DATA | expert, "same as -c:d", "codec"),
        file_handler("map", opt_map, out | expert, "set input stream mapping",
                     "[-]input_file_id[:stream_specifier][,sync_file_id[:stream_specifier]]"),
        file_handler("map_channel", opt_map_channel, out | expert, "pick an audio channel",
                     "file.stream.channel[:syncfile.syncstream]"),
        file_handler("timestamp", opt_timestamp, out, "set the creation time (deprecated)", "date"),
        file_handler("dframes", alias("frames:d"), out | expert, "same as -frames:d", "count"),
        file_handler("target", opt_target, out,
                     R"(specify target file type ("vcd", "svcd", "dvd", "dv" or "dv50" with optional prefixes )"
                     R"("pal-", "ntsc-" or "film-"))",
                     "type"),
        file_handler("qscale", opt_qscale, out | expert, "same as -q", "quality"),
        file_handler("profile", opt_profile, out | expert, "choose the codec's profile", "profile"),
        file_handler("attach", opt_attach, out | expert, "attach a file", "file"),
        file_handler("vframes", alias("frames:v"), out | video, "same as -frames:v", "count"),
        file_handler("timecode", opt_timecode, out | video, "set the first time code", "hh:mm:ss[:;.]ff"),
        file_handler("vf", alias("filter:v"), out | video, "same as -filter:v", "graph"),
        file_handler("streamid", opt_streamid, out | video | expert, "set a stream's id", "streamIndex:value"),
        file_handler("ab", opt_bitrate, out | video, "same as -b:a", "bitrate"),
        file_handler("b", opt_bitrate, out | video, "set the bit rate (write -b:v or -b:a)", "bitrate"),
        file_handler("aframes", alias("frames:a"), out | audio, "same as -frames:a", "count"),
        file_handler("aq", alias("q:a"), out | audio, "same as -q:a", "quality"),
        file_handler("atag", opt_type_prefixed, out | audio | expert, "same as -tag:a", "fourcc"),
        file_handler("af", alias("filter:a"), out | audio, "same as -filter:a", "graph"),
        file_handler("stag", opt_type_prefixed, out | subtitle | expert, "same as -tag:s", "fourcc"),
        file_handler("absf", opt_type_prefixed, out | audio | expert, "same as -bsf:a", "filters"),
        file_handler("vbsf", opt_type_prefixed, out | video | expert, "same as -bsf:v", "filters"),
        file_handler("apre", opt_preset, out | audio | expert, "read an audio .ffpreset file", "preset"),
        file_handler("vpre", opt_preset, out | video | expert, "read a video .ffpreset file", "preset"),
        file_handler("spre", opt_preset, out | subtitle | expert, "read a subtitle .ffpreset file", "preset"),
        file_handler("fpre", opt_preset, out | expert, "read options from a preset file", "file"),
    };
}

} // namespace

// Returns a reference to a vector that is never changed after its construction, so callers may
// keep pointers to its rows for the rest of the run.
const std::vector<OptionDef>& option_table()
{
    // A local static is built on the first call, and the language guarantees that this happens
    // once even if threads race for it. Later calls cost no more than a check.
    static const Rows table = [] {
        Rows all;
        // The order of the groups, and of the rows within them, is the order of the table. Names
        // are not compared while joining, so a new option must be given a name that none of the
        // seven groups uses already.
        for (const Rows& rows : {information_commands(), global_handlers(), global_settings(), file_fields(),
                                 shared_and_input_stream_fields(), output_stream_fields(), file_handlers()}) {
            // The elements of a braced list are const, so the rows are copied and not moved; this
            // happens once and the temporary groups are gone after the loop.
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return table;
}

} // namespace transcli
