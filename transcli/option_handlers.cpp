/*
 * Acts on options whose effect goes beyond storing a value. A handler gets the typed key, the
 * value and the places to write to: call.run, call.file or the option dictionaries of call.group,
 * besides the global settings. Several only rewrite the key and hand the value back to
 * parse_option, so a shorthand ends in the same table row as its long form. Values that cannot be
 * used end in an error instead of a default.
 */
#include "transcli/option_handlers.h"

#include "transcli/OptionsContext.h"
#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/command_line.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/listings.h"
#include "transcli/logging.h"

#include <ctime>

namespace transcli {
namespace {

void add_complex_graph(Run& run, const std::string& description)
{
    add_filtergraph(run).graph_desc = description;
    settings.input_stream_potentially_available = true;
}

/// The key under `name`, with the typed specifier; without one, a warning and the specifier of video.
std::string video_unless_specified(const OptionCall& call, const std::string& name)
{
    // Only the name is replaced: with q as the name, qscale:a:1 becomes q:a:1, and a bare qscale
    // becomes q:v.
    if (const auto specifier = cut_at(call.key, ':').tail)
        return name + ":" + *specifier;
    av_log(nullptr, AV_LOG_WARNING, "Please use -%s:a or -%s:v, -%s is ambiguous\n", name.c_str(), name.c_str(),
           call.key.c_str());
    return name + ":v";
}

} // namespace

void opt_max_alloc(const OptionCall& call)
{
    // Plain digits are expected: a suffix, as in 100M, is left in rest and refused.
    const auto [bytes, rest] = leading_number(call.value, 10);
    if (!rest.empty())
        fatal("Invalid max_alloc \"%s\".\n", call.value);
    av_max_alloc(size_t(bytes));
}

void opt_cpuflags(const OptionCall& call)
{
    // Beginning with the current flags lets a value with + or - change single features instead of
    // naming the whole set.
    auto flags = unsigned(av_get_cpu_flags());
    check(av_parse_cpu_caps(&flags, call.value));
    av_force_cpu_flags(int(flags));
}

void opt_timelimit(const OptionCall& call)
{
    av_log(nullptr, AV_LOG_WARNING, "-%s not implemented on this OS\n", call.key.c_str());
}

void opt_progress(const OptionCall& call)
{
    // For output, pipe: without a number means standard output.
    const std::string target = call.value == std::string_view("-") ? "pipe:" : call.value;
    if (const int result = open_io(settings.progress_avio, target, AVIO_FLAG_WRITE); result < 0)
        raise_error(result, "Failed to open progress URL \"%s\": %s\n", target.c_str(), error_text(result).c_str());
}

void opt_stats_period(const OptionCall& call)
{
    const int64_t period = parse_time_or_die(call.key, call.value, TimeKind::duration);
    if (period <= 0)
        raise_error(AVERROR(EINVAL), "stats_period %s must be positive.\n", call.value);
    settings.stats_period = period;
    av_log(nullptr, AV_LOG_INFO, "%s stats and -progress period set to %s.\n", program_name, call.value);
}

void opt_vsync(const OptionCall& call)
{
    static constexpr std::pair<const char*, VideoSync> names[] = {{"cfr", VideoSync::cfr},
                                                                  {"vfr", VideoSync::vfr},
                                                                  {"passthrough", VideoSync::passthrough},
                                                                  {"drop", VideoSync::drop}};
    for (const auto& [name, method] : names) {
        if (av_strcasecmp(call.value, name) == 0)
            settings.video_sync_method = method;
    }
    if (settings.video_sync_method == VideoSync::automatic) {
        settings.video_sync_method = VideoSync(
            int(parse_number_or_die("vsync", call.value, OPT_INT, int(VideoSync::automatic), int(VideoSync::vfr))));
    }
}

void opt_abort_on(const OptionCall& call)
{
    check(evaluate_flags(
        "abort_on", {{"empty_output", ABORT_ON_EMPTY_OUTPUT}, {"empty_output_stream", ABORT_ON_EMPTY_OUTPUT_STREAM}},
        call.value, settings.abort_on_flags));
}

void opt_filter_complex(const OptionCall& call)
{
    add_complex_graph(call.run, call.value);
}

void opt_filter_complex_script(const OptionCall& call)
{
    const std::optional<std::string> description = read_file(call.value);
    if (!description)
        throw AvError{AVERROR(EINVAL)};
    add_complex_graph(call.run, *description);
}

void opt_vstats(const OptionCall& call)
{
    // At 14:05:09 local time the name becomes vstats_140509.log.
    const std::tm now = local_time();
    call.run.vstats_filename = format_text("vstats_%02d%02d%02d.log", now.tm_hour, now.tm_min, now.tm_sec);
}

void opt_vstats_file(const OptionCall& call)
{
    call.run.vstats_filename = call.value;
}

void opt_sdp_file(const OptionCall& call)
{
    settings.sdp_filename = call.value;
}

void opt_init_hw_device(const OptionCall& call)
{
    if (call.value == std::string_view("list")) {
        print_hardware_device_types("Supported hardware device types:");
        exit_program(exit_ok);
    }
    hw_device_init_from_string(call.run, call.value);
}

void opt_filter_hw_device(const OptionCall& call)
{
    // One device serves the filters of the whole run. It is looked up by name, so it must have
    // been created before this option is handled.
    if (call.run.filter_hw_device)
        raise_error(AVERROR(EINVAL), "Only one filter device can be used.\n");
    call.run.filter_hw_device = hw_device_get_by_name(call.run, call.value);
    if (!call.run.filter_hw_device)
        raise_error(AVERROR(EINVAL), "Invalid filter device %s.\n", call.value);
}

void opt_removed_sameq(const OptionCall& call)
{
    raise_error(AVERROR(EINVAL),
                "Option '%s' was removed. If you are looking for an option to preserve the quality (which is not what "
                "-%s was for), use -qscale 0 or an equivalent quality factor option.\n",
                call.key.c_str(), call.key.c_str());
}

void opt_deprecated_device_option(const OptionCall& call)
{
    // Of the two keys that the option table sends here, vc maps to channel and tvstd to standard.
    const char* successor = starts_with(call.key, "vc") ? "channel" : "standard";
    av_log(nullptr, AV_LOG_WARNING, "This option is deprecated, use -%s.\n", successor);
    check(opt_default(call.group, successor, call.value));
}

void opt_type_prefixed(const OptionCall& call)
{
    // The first letter moves behind the name, so stag becomes tag:s. A key routed here must
    // therefore begin with the letter of a stream type.
    parse_option(call, call.key.substr(1) + ":" + call.key[0], call.value);
}

void opt_bitrate(const OptionCall& call)
{
    // ab becomes b:a and a bare b becomes b:v with a warning, while a key with a specifier, such
    // as b:a:1, is kept whole.
    const std::string key = call.key == "ab" ? "b:a" : call.key == "b" ? video_unless_specified(call, "b") : call.key;
    call.group.codec_opts.set(key, call.value);
}

void opt_qscale(const OptionCall& call)
{
    parse_option(call, video_unless_specified(call, "q"), call.value);
}

void opt_profile(const OptionCall& call)
{
    call.group.codec_opts.set(video_unless_specified(call, "profile"), call.value);
}

void opt_channel_layout(const OptionCall& call)
{
    ChannelLayout layout;
    // u.mask is meaningful for the native order, hence the second test. For stereo the mask goes
    // on as 3 and the channel count as 2 under ac; a specifier such as a:1 is carried over to give
    // ac:a:1.
    if (av_channel_layout_from_string(layout.get(), call.value) < 0 || layout.get()->order != AV_CHANNEL_ORDER_NATIVE)
        raise_error(AVERROR(EINVAL), "Unknown channel layout: %s\n", call.value);
    check(opt_default_new(call.group, call.key, std::to_string(layout.get()->u.mask)));
    const auto specifier = cut_at(call.key, ':').tail;
    parse_option(call, specifier ? "ac:" + *specifier : "ac", std::to_string(layout.channels()));
}

void opt_timecode(const OptionCall& call)
{
    // The g specifier addresses the file as a whole; the encoder gets the same time code through
    // gop_timecode.
    parse_option(call, "metadata:g", std::string("timecode=") + call.value);
    call.group.codec_opts.set("gop_timecode", call.value);
}

void opt_timestamp(const OptionCall& call)
{
    // The parsed date is in microseconds, so the division drops any fraction of a second.
    const std::time_t seconds = parse_time_or_die(call.key, call.value, TimeKind::date) / AV_TIME_BASE;
    std::tm utc{};
    char tag[128];
    // A date at second 0 gives creation_time=1970-01-01T00:00:00+0000. strftime returns 0 when the
    // text does not fit, which is treated like a date that cannot be converted.
    if (!gmtime_r(&seconds, &utc) || !std::strftime(tag, sizeof tag, "creation_time=%Y-%m-%dT%H:%M:%S%z", &utc))
        throw AvError{AVERROR(EINVAL)};
    parse_option(call, "metadata", tag);
    av_log(nullptr, AV_LOG_WARNING, "%s is deprecated, set the 'creation_time' metadata tag instead.\n",
           call.key.c_str());
}

void opt_attach(const OptionCall& call)
{
    call.file->attachments.emplace_back(call.value);
}

} // namespace transcli
