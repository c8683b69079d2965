/*
 * Builds the rows of filters that join a graph to the streams around it. On the input side a row
 * runs from a buffer source through rotation, deinterlacing or audio correction and a trim to the
 * graph's open pad. On the output side it runs from the graph's pad through conversion to what the
 * encoder takes, and a trim, to the sink that is read for encoding. Chain keeps the current end of
 * a row, so the order of the calls is the order of the filters. Failures leave as AvError.
 */
#include "transcli/filter_chains.h"

#include "transcli/InputFile.h"
#include "transcli/OutputFile.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/sub2video.h"
#include "transcli/text.h"

#include <algorithm>
#include <cmath>

namespace transcli {
namespace {

/// A row of filters that grows at its end.
class Chain
{
public:
    /// Without `start` the first filter that is appended begins the chain.
    explicit Chain(const FilterGraph& graph, AVFilterContext* start = nullptr, int pad = 0)
        : m_graph(graph.graph.get())
        , m_end(start)
        , m_pad(pad)
    {
    }

    // The filter is initialised before it is linked, because its pads may depend on its arguments.
    // Should linking fail, the graph still owns the filter.
    AVFilterContext* append(const char* filter, const std::string& instance, const std::string& arguments = {})
    {
        AVFilterContext* created = allocate(filter, instance);
        check(avfilter_init_str(created, arguments.empty() ? nullptr : arguments.c_str()));
        connect(created);
        return created;
    }

    /// Appends a filter that does the work of an older option, and says so.
    void append_for_option(const char* option, const char* filter, const std::string& instance,
                           const std::string& arguments)
    {
        av_log(nullptr, AV_LOG_INFO, "%s is forwarded to lavfi similarly to -af %s=%s.\n", option, filter,
               arguments.c_str());
        append(filter, instance, arguments);
    }

    void insert_trim(int64_t start_time, int64_t duration, const std::string& instance)
    {
        // With neither a start nor a limit there is nothing to cut.
        if (duration == unlimited && start_time == AV_NOPTS_VALUE)
            return;
        // The pad at the end of the chain decides between video and audio, so the chain must
        // already hold a filter.
        const char* name = avfilter_pad_get_type(m_end->output_pads, m_pad) == AVMEDIA_TYPE_VIDEO ? "trim" : "atrim";
        if (!avfilter_get_by_name(name))
            raise_error(AVERROR_FILTER_NOT_FOUND, "%s filter not present, cannot limit recording time.\n", name);
        AVFilterContext* trim = allocate(name, instance);
        // The times are set as whole microseconds on the filter before its initialisation, so they
        // need not be written out as text. A start that is not given is left at the filter's
        // default.
        int result = duration == unlimited ? 0 : av_opt_set_int(trim, "durationi", duration, AV_OPT_SEARCH_CHILDREN);
        if (result >= 0 && start_time != AV_NOPTS_VALUE)
            result = av_opt_set_int(trim, "starti", start_time, AV_OPT_SEARCH_CHILDREN);
        if (result < 0)
            av_log(trim, AV_LOG_ERROR, "Error configuring the %s filter", name);
        check(result);
        check(avfilter_init_str(trim, nullptr));
        connect(trim);
    }

    void connect(AVFilterContext* next, int input_pad = 0)
    {
        // In a chain without a start, the first filter has nothing to be linked to and just
        // becomes the end. From then on the chain continues from output pad 0.
        if (m_end)
            check(avfilter_link(m_end, m_pad, next, input_pad));
        m_end = next;
        m_pad = 0;
    }

private:
    AVFilterContext* allocate(const char* name, const std::string& instance)
    {
        const AVFilter* filter = avfilter_get_by_name(name);
        // Thrown without a log line; insert_trim() tests for its filter beforehand to give a
        // clearer message.
        if (!filter)
            throw AvError{AVERROR_FILTER_NOT_FOUND};
        return allocated(avfilter_graph_alloc_filter(m_graph, filter, instance.c_str()));
    }

    AVFilterGraph* m_graph;
    // Null until something has been appended to a chain without a start.
    AVFilterContext* m_end;
    int m_pad;
};

/// How far the stream's pictures are to be turned clockwise, from -0.9 up to 359.1 degrees.
double get_rotation(const AVStream* stream)
{
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    // The library measures counter-clockwise, hence the minus sign. A missing or short matrix
    // counts as no rotation.
    double degrees =
        size >= display_matrix_size ? -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix)) : 0;
    // Brings the angle into one turn, with the seam at -0.9 so that rounding noise around zero
    // stays small: -90 becomes 270, 359.5 becomes -0.5 and -0.5 stays.
    degrees -= 360 * std::floor((degrees + 0.9) / 360);
    // An angle more than 2 degrees away from a quarter turn draws a warning, but is still returned
    // and applied.
    if (std::abs(degrees - 90 * std::round(degrees / 90)) > 2)
        av_log(nullptr, AV_LOG_WARNING, "Odd rotation angle.\nThe stream asks to be turned by %.1f degrees.\n",
               degrees);
    return degrees;
}

void append_rotation(Chain& chain, double degrees)
{
    const auto is_near = [degrees](double angle) { return std::abs(degrees - angle) < 1; };
    // Quarter turns only move pixels, without the interpolation of the rotate filter. 270 degrees
    // clockwise is a quarter turn counter-clockwise, and two flips make 180. Angles up to one
    // degree add no filter.
    if (is_near(90) || is_near(270)) {
        chain.append("transpose", "transpose", is_near(90) ? "clock" : "cclock");
    } else if (is_near(180)) {
        chain.append("hflip", "hflip");
        chain.append("vflip", "vflip");
    } else if (std::abs(degrees) > 1) {
        chain.append("rotate", "rotate", format_text("%f*PI/180", degrees));
    }
}

std::string video_source_arguments(const InputFilter& input)
{
    const InputStream& ist = input.ist;
    const bool forced_rate = ist.framerate.num;
    // A forced rate also sets the tick: 25/1 gives 1/25, so that one frame lasts one tick.
    const AVRational time_base = forced_rate ? av_inv_q(ist.framerate) : ist.st->time_base;
    const AVRational rate = forced_rate ? ist.framerate : av_guess_frame_rate(ist.file.ctx.get(), ist.st, nullptr);
    // A zero denominator would be no valid ratio; 0/1 stands for an unknown one.
    const AVRational aspect = input.sample_aspect_ratio.den ? input.sample_aspect_ratio : AVRational{0, 1};
    std::string arguments =
        format_text("video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", input.width, input.height,
                    input.format, time_base.num, time_base.den, aspect.num, aspect.den);
    if (rate.num && rate.den)
        arguments += format_text(":frame_rate=%d/%d", rate.num, rate.den);
    return arguments;
}

void append_video_source(Chain& chain, InputFilter& input)
{
    InputStream& ist = input.ist;
    if (ist.type() == AVMEDIA_TYPE_AUDIO)
        raise_error(AVERROR(EINVAL), "Cannot connect video filter to audio input\n");
    // Subtitles enter video filters as pictures, and are prepared before the source is described
    // from `input`.
    if (ist.type() == AVMEDIA_TYPE_SUBTITLE)
        sub2video_prepare(ist, input);
    const std::string instance =
        format_text("graph %d input from stream %d:%d", input.graph.index, ist.file.index, ist.st->index);
    input.filter = chain.append("buffer", instance, video_source_arguments(input));
    const AvMemory<AVBufferSrcParameters> parameters(allocated(av_buffersrc_parameters_alloc()));
    // The hardware frames context cannot be written into the argument text. It is lent here, and
    // the source takes its own reference. Fields left at their defaults keep what the text has
    // set.
    parameters->hw_frames_ctx = input.hw_frames_ctx.get();
    check(av_buffersrc_parameters_set(input.filter, parameters.get()));

    if (ist.autorotate)
        append_rotation(chain, get_rotation(ist.st));
    if (settings.deinterlace_on)
        chain.append("yadif", format_text("deinterlace_in_%d_%d", ist.file.index, ist.st->index));
}

void append_audio_source(Chain& chain, InputFilter& input)
{
    if (input.ist.type() != AVMEDIA_TYPE_AUDIO)
        raise_error(AVERROR(EINVAL), "Cannot connect audio filter to non audio input\n");
    const auto instance = [&](const char* role) {
        return format_text("graph_%d_%sin_%d_%d", input.graph.index, role, input.ist.file.index, input.ist.st->index);
    };
    const ChannelLayout& layout = input.channel_layout;
    // The tick is one sample long, so time stamps count samples.
    std::string arguments =
        format_text("time_base=1/%d:sample_rate=%d:sample_fmt=%s", input.sample_rate, input.sample_rate,
                    text_or(av_get_sample_fmt_name(AVSampleFormat(input.format)), "none"));
    // A layout without an order cannot be named, so just the number of channels is given.
    arguments +=
        layout.has_order() ? ":channel_layout=" + layout.argument() : format_text(":channels=%d", layout.channels());
    input.filter = chain.append("abuffer", instance(""), arguments);

    if (settings.audio_sync_method > 0) {
        arguments = format_text("async=%d", settings.audio_sync_method);
        if (settings.audio_drift_threshold != default_audio_drift_threshold)
            arguments += format_text(":min_hard_comp=%f", settings.audio_drift_threshold);
        // Lets the resampler fill a gap at the very start. On a reconfigured graph, which starts
        // in mid-stream, it would take the time already played for such a gap.
        if (!input.graph.reconfiguration)
            arguments += ":first_pts=0";
        chain.append_for_option("-async", "aresample", instance("aresample_"), arguments);
    }
    if (settings.audio_volume != unchanged_volume) {
        av_log(nullptr, AV_LOG_WARNING, "-vol has been deprecated. Use the volume audio filter instead.\n");
        chain.append_for_option("-vol", "volume", instance("volume_"),
                                format_text("%f", double(settings.audio_volume) / unchanged_volume));
    }
}

/// The JPEG encoders take more formats when they need not keep to the standard.
std::vector<AVPixelFormat> encoder_pixel_formats(const OutputStream& ost)
{
    if (ost.enc_ctx->strict_std_compliance <= FF_COMPLIANCE_UNOFFICIAL) {
        if (ost.enc->id == AV_CODEC_ID_MJPEG) {
            return {AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ444P,
                    AV_PIX_FMT_YUV420P,  AV_PIX_FMT_YUV422P,  AV_PIX_FMT_YUV444P};
        }
        if (ost.enc->id == AV_CODEC_ID_LJPEG) {
            return {AV_PIX_FMT_BGR24,    AV_PIX_FMT_BGRA,     AV_PIX_FMT_BGR0,
                    AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ444P, AV_PIX_FMT_YUVJ422P,
                    AV_PIX_FMT_YUV420P,  AV_PIX_FMT_YUV444P,  AV_PIX_FMT_YUV422P};
        }
    } else if (ost.enc->name == std::string_view("mjpeg")) {
        // This encoder also lists the limited-range formats, but refuses them at the usual strictness.
        return {AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUVJ444P};
    }
    return list_until(ost.enc->pix_fmts, AV_PIX_FMT_NONE);
}

/// The wanted format, or the nearest one that the encoder takes.
AVPixelFormat choose_pixel_fmt(const OutputStream& ost, AVPixelFormat wanted)
{
    const std::vector<AVPixelFormat> formats = encoder_pixel_formats(ost);
    // An encoder without a list accepts the wish as it is.
    if (formats.empty() || std::count(formats.begin(), formats.end(), wanted))
        return wanted;
    // Formats with alpha have 2 or 4 components, those without have 1 or 3. The flag makes the
    // loss of alpha count in the comparison below.
    const bool has_alpha = av_pix_fmt_desc_get(wanted)->nb_components % 2 == 0;
    AVPixelFormat best = AV_PIX_FMT_NONE;
    // Each round keeps the better of two formats; NONE loses to the first candidate.
    for (const AVPixelFormat format : formats)
        best = av_find_best_pix_fmt_of_2(best, format, wanted, has_alpha, nullptr);
    av_log(nullptr, AV_LOG_WARNING, "Incompatible pixel format '%s' for codec '%s', auto-selecting format '%s'\n",
           av_get_pix_fmt_name(wanted), ost.enc->name, av_get_pix_fmt_name(best));
    return best;
}

/// The argument of the format filter; empty when any format will do.
std::string choose_pix_fmts(const OutputFilter& output)
{
    const OutputStream& ost = *output.ost;
    const AVPixelFormat wanted = ost.enc_ctx->pix_fmt;
    // The strictness must be in the context now, because encoder_pixel_formats() reads it and the
    // other options are not applied yet.
    if (const char* strictness = ost.encoder_opts.find("strict"))
        av_opt_set(ost.enc_ctx.get(), "strict", strictness, 0);
    if (ost.keep_pix_fmt) {
        // With automatic conversion off, a graph that yields another format fails to configure
        // instead of being converted silently.
        avfilter_graph_set_auto_convert(output.graph.graph.get(), AVFILTER_AUTO_CONVERT_NONE);
        return text_or(av_get_pix_fmt_name(wanted), "");
    }
    if (wanted != AV_PIX_FMT_NONE)
        return av_get_pix_fmt_name(choose_pixel_fmt(ost, wanted));
    return join(encoder_pixel_formats(ost), "|", av_get_pix_fmt_name);
}

void append_video_conversion(Chain& chain, const OutputFilter& output)
{
    const OutputStream& ost = *output.ost;
    // A single dimension is enough; the scale filter keeps the input's size for one that is 0.
    if ((output.width || output.height) && ost.autoscale) {
        chain.append("scale", format_text("scaler_out_%d_%d", ost.file.index, ost.index),
                     format_text("%d:%d:%s", output.width, output.height, ost.sws_dict.joined().c_str()));
    }
    if (const std::string formats = choose_pix_fmts(output); !formats.empty())
        chain.append("format", "format", formats);
}

std::string pan_arguments(const std::vector<int>& channel_map)
{
    std::string arguments = ChannelLayout::default_for(int(channel_map.size())).argument();
    for (size_t i = 0; i < channel_map.size(); ++i) {
        // The index is the output channel, the value its source: {1, 0} swaps two channels with
        // "|c0=c1|c1=c0". An output channel marked -1 is left out and stays silent.
        if (channel_map[i] != -1)
            arguments += format_text("|c%zu=c%d", i, channel_map[i]);
    }
    return arguments;
}

/// "key=value:" for a wanted value, else "key=a|b:" for the encoder's choices, else nothing.
template <class T, class Describe>
std::string choice(const char* key, bool is_wanted, const T& wanted, const std::vector<T>& choices, Describe describe)
{
    const std::string values = is_wanted ? describe(wanted) : join(choices, "|", describe);
    // The closing colon lets the pieces be strung together as they stand, as in
    // "sample_fmts=s16:sample_rates=44100|48000:".
    return values.empty() ? values : format_text("%s=%s:", key, values.c_str());
}

void append_audio_conversion(Chain& chain, const OutputFilter& output)
{
    const OutputStream& ost = *output.ost;
    // The channel map comes first, so that the format filter below works on the channels it
    // produces.
    if (!ost.audio_channels_map.empty())
        chain.append_for_option("-map_channel", "pan", "pan", pan_arguments(ost.audio_channels_map));

    // The values -1, 0 and 0 channels mean that nothing is wanted, and the encoder's own list then
    // applies. If all three pieces are empty, no filter is needed.
    const std::string formats =
        choice("sample_fmts", output.format != -1, AVSampleFormat(output.format), output.formats,
               av_get_sample_fmt_name) +
        choice("sample_rates", output.sample_rate != 0, output.sample_rate, output.sample_rates,
               [](int rate) { return std::to_string(rate); }) +
        choice("channel_layouts", output.channel_layout.channels() != 0, output.channel_layout, output.channel_layouts,
               [](const ChannelLayout& layout) { return layout.argument(); });
    if (!formats.empty())
        chain.append("aformat", format_text("format_out_%d_%d", ost.file.index, ost.index), formats);

    const auto& siblings = ost.file.streams;
    const auto is_video = [](const auto& stream) { return stream->type() == AVMEDIA_TYPE_VIDEO; };
    // By default the padding is endless silence. It is added when the file stops with its shortest
    // stream and has a video stream that can bring that end.
    if (ost.apad && ost.file.shortest && std::any_of(siblings.begin(), siblings.end(), is_video))
        chain.append_for_option("-apad", "apad", "apad", *ost.apad);
}

} // namespace

void configure_input_filter(InputFilter& input, const AVFilterInOut& pad)
{
    const InputFile& file = input.ist.file;
    const int stream_index = input.ist.st->index;
    if (!input.ist.dec) {
        raise_error(AVERROR_DECODER_NOT_FOUND, "No decoder for stream #%d:%d, filtering impossible\n", file.index,
                    stream_index);
    }
    // The kind of source follows from the graph's open pad, not from the stream, which is how a
    // subtitle stream can feed a video filter.
    const bool video = avfilter_pad_get_type(pad.filter_ctx->input_pads, pad.pad_idx) == AVMEDIA_TYPE_VIDEO;
    Chain chain(input.graph);
    if (video)
        append_video_source(chain, input);
    else
        append_audio_source(chain, input);
    // The exact start is cut here if accurate seeking is on; otherwise the trim can still limit
    // the duration.
    const bool cut_at_start = file.start_time != AV_NOPTS_VALUE && file.accurate_seek;
    chain.insert_trim(cut_at_start ? file.shifted_start_time() : AV_NOPTS_VALUE, file.recording_time,
                      format_text(video ? "trim_in_%d_%d" : "trim for input stream %d:%d", file.index, stream_index));
    // The graph's own filter is linked last, behind the trim, so it receives frames that are
    // already cut.
    chain.connect(pad.filter_ctx, pad.pad_idx);
}

void configure_output_filter(OutputFilter& output, const AVFilterInOut& pad)
{
    const OutputFile& file = output.ost->file;
    const int stream_index = output.ost->index;
    const bool video = output.type == AVMEDIA_TYPE_VIDEO;
    // This chain starts at the graph's open output, so the first filter appended is linked to it
    // at once.
    Chain chain(output.graph, pad.filter_ctx, pad.pad_idx);
    if (video)
        append_video_conversion(chain, output);
    else
        append_audio_conversion(chain, output);
    chain.insert_trim(file.start_time, file.recording_time,
                      format_text(video ? "trim_out_%d_%d" : "trim for output stream %d:%d", file.index, stream_index));
    const std::string sink = format_text("out_%d_%d", file.index, stream_index);
    // The audio sink is told to take any number of channels, since the aformat filter before it
    // has made the choice. The sink stored here is the one that encoding reads frames and
    // parameters from.
    output.filter =
        video ? chain.append("buffersink", sink) : chain.append("abuffersink", sink, "all_channel_counts=1");
}

} // namespace transcli
