/*
 * Connects decoded streams to encoders through libavfilter graphs. A graph first gets records of
 * its inputs and outputs: one of each for a simple graph, or one per open pad of a complex
 * description. configure_filtergraph then builds the real graph, which needs the input formats,
 * and starts over from nothing on each call. Building parses the description again and matches
 * pads to records by index, so both must keep the same order. Frames that arrived too early wait
 * in the inputs' queues and are fed in once the graph stands.
 */
#include "transcli/FilterGraph.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/codec_options.h"
#include "transcli/errors.h"
#include "transcli/filter_chains.h"
#include "transcli/sub2video.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

/// The pads that a graph's description leaves unconnected.
struct OpenPads {
    OpenPads(AVFilterGraph* graph, const std::string& description)
    {
        check(avfilter_graph_parse2(graph, description.c_str(), Out(input_list), Out(output_list)));
        for (const AVFilterInOut* pad = input_list.get(); pad; pad = pad->next)
            inputs.push_back(pad);
        for (const AVFilterInOut* pad = output_list.get(); pad; pad = pad->next)
            outputs.push_back(pad);
    }

    PadList input_list;
    PadList output_list;
    // These only point into the lists above, which own the pads; they add the count and the access
    // by index that a linked list lacks.
    std::vector<const AVFilterInOut*> inputs;
    std::vector<const AVFilterInOut*> outputs;
};

// The pad's name is added only where there are several to tell apart: "overlay:main", but plain
// "scale".
std::string describe_filter_pad(const AVFilterInOut& pad, bool is_input)
{
    const AVFilterContext& owner = *pad.filter_ctx;
    if ((is_input ? owner.nb_inputs : owner.nb_outputs) <= 1)
        return owner.filter->name;
    return format_text("%s:%s", owner.filter->name,
                       avfilter_pad_get_name(is_input ? owner.input_pads : owner.output_pads, pad.pad_idx));
}

// The graph owns the record, while the stream keeps a plain pointer to it, so the graph has to
// outlive the stream's use of its filters.
InputFilter& add_input(FilterGraph& graph, InputStream& ist)
{
    InputFilter& input = *graph.inputs.emplace_back(std::make_unique<InputFilter>(graph, ist));
    ist.filters.push_back(&input);
    return input;
}

InputStream& stream_for_label(const FilterGraph& graph, const char* label, AVMediaType type)
{
    const char* description = graph.graph_desc->c_str();
    // "0:v:1" is split into file 0 and ":v:1", which becomes the specifier "v:1" once its colon is
    // gone.
    const auto [file_index, rest] = leading_number(label);
    if (!graph.run.has_input_file(file_index))
        fatal("Invalid file index %d in filtergraph description %s.\n", file_index, description);
    std::string specifier = rest;
    strip_prefix(specifier, ":");
    for (const auto& ist : graph.run.input_files[file_index]->streams) {
        // A subtitle stream may feed a video pad, as sub2video turns subtitles into pictures.
        const bool fits = ist->type() == type || (ist->type() == AVMEDIA_TYPE_SUBTITLE && type == AVMEDIA_TYPE_VIDEO);
        if (!fits || check_stream_specifier(ist->file.ctx.get(), ist->st, specifier) <= 0)
            continue;
        // A disabled match ends the program instead of giving way to a later stream that would fit
        // as well.
        if (ist->disabled_by_user()) {
            fatal("Stream specifier '%s' in filtergraph description %s matches a disabled input stream.\n",
                  rest.c_str(), description);
        }
        return *ist;
    }
    fatal("Stream specifier '%s' in filtergraph description %s matches no streams.\n", rest.c_str(), description);
}

// Goes by `discard`, which init_input_filter clears for the stream it takes, so several unlabelled
// pads of one type get different streams in order.
InputStream& first_unused_stream(const Run& run, const AVFilterInOut& pad, AVMediaType type)
{
    for (InputStream* ist : run.input_streams) {
        if (ist->type() == type && ist->discard && !ist->disabled_by_user())
            return *ist;
    }
    fatal("Cannot find a matching stream for unlabeled input pad %d on filter %s\n", pad.pad_idx, pad.filter_ctx->name);
}

void init_input_filter(FilterGraph& graph, const AVFilterInOut& pad)
{
    const AVMediaType type = avfilter_pad_get_type(pad.filter_ctx->input_pads, pad.pad_idx);
    if (!is_audio_or_video(type))
        fatal("Only video and audio filters supported currently.\n");
    InputStream& ist = pad.name ? stream_for_label(graph, pad.name, type) : first_unused_stream(graph.run, pad, type);
    // Claims the stream: it is no longer dropped, its packets are decoded, and the demuxer is told
    // to deliver them.
    ist.discard = false;
    ist.decoding_needed |= DECODING_FOR_FILTER;
    ist.st->discard = AVDISCARD_NONE;
    add_input(graph, ist).name = describe_filter_pad(pad, true);
}

void cleanup_filtergraph(FilterGraph& graph)
{
    // The filters belong to the graph, so the records must let go of them before it is freed. A
    // graph that was not built yet passes through unchanged.
    for (const auto& output : graph.outputs)
        output->filter = nullptr;
    for (const auto& input : graph.inputs)
        input->filter = nullptr;
    graph.graph.reset();
}

/// Passes the stream's options on to the converters that libavfilter inserts by itself.
void apply_stream_options(AVFilterGraph* graph, const OutputStream& ost)
{
    graph->nb_threads = settings.filter_nbthreads;
    av_opt_set(graph, "scale_sws_opts", ost.sws_dict.joined().c_str(), 0);
    av_opt_set(graph, "aresample_swr_opts", ost.swr_opts.joined().c_str(), 0);
    // The encoder's thread count takes precedence over the general setting above.
    if (const char* threads = ost.encoder_opts.find("threads"))
        av_opt_set(graph, "threads", threads, 0);
}

void require_one_input_and_output(const OpenPads& pads, const std::string& description)
{
    if (pads.inputs.size() == 1 && pads.outputs.size() == 1)
        return;
    const auto count = [](const auto& list) { return list.empty() ? "0" : list.size() == 1 ? "1" : ">1"; };
    raise_error(
        AVERROR(EINVAL),
        "Simple filtergraph '%s' was expected to have exactly 1 input and 1 output. However, it had %s input(s) "
        "and %s output(s). Please adjust, or use a complex filtergraph (-filter_complex) instead.\n",
        description.c_str(), count(pads.inputs), count(pads.outputs));
}

void build(FilterGraph& graph)
{
    const bool simple = filtergraph_is_simple(graph);
    // A simple graph has its description in its one output stream, a complex one in the graph
    // itself.
    const std::string& description = simple ? graph.outputs.front()->ost->avfilter : *graph.graph_desc;
    graph.graph.reset(allocated(avfilter_graph_alloc()));
    // Has to come before OpenPads parses the description, because parsing already creates the
    // filters.
    if (simple)
        apply_stream_options(graph.graph.get(), *graph.outputs.front()->ost);
    else
        graph.graph->nb_threads = settings.filter_complex_nbthreads;

    const OpenPads pads(graph.graph.get(), description);
    // Needs the filters that the parse has created, and must come before the graph is configured.
    hw_device_setup_for_filter(graph);
    if (simple)
        require_one_input_and_output(pads, description);
    // Relies on the parse giving the pads in the order in which the records were made. at() throws
    // if there are more pads than records.
    for (size_t i = 0; i < pads.inputs.size(); ++i)
        configure_input_filter(*graph.inputs.at(i), *pads.inputs[i]);
    for (size_t i = 0; i < pads.outputs.size(); ++i)
        configure_output_filter(*graph.outputs.at(i), *pads.outputs[i]);
    // Must be settled before the next call, since configuring the graph is what inserts the
    // converters.
    if (!settings.auto_conversion_filters)
        avfilter_graph_set_auto_convert(graph.graph.get(), AVFILTER_AUTO_CONVERT_NONE);
    check(avfilter_graph_config(graph.graph.get(), nullptr));
}

/// An open encoder cannot change its format, so every later configuration must arrive at the same one.
void keep_negotiated_format(OutputFilter& output)
{
    AVFilterContext* sink = output.filter;
    output.format = av_buffersink_get_format(sink);
    output.width = av_buffersink_get_w(sink);
    output.height = av_buffersink_get_h(sink);
    output.sample_rate = av_buffersink_get_sample_rate(sink);
    // Drops the layout of an earlier configuration before the raw struct is filled again.
    output.channel_layout = ChannelLayout();
    check(av_buffersink_get_ch_layout(sink, output.channel_layout.get()));
    // A rebuilt graph has a new sink, which does not know the frame size set on the old one.
    set_sink_frame_size(*output.ost);
}

void feed_waiting_data(FilterGraph& graph)
{
    for (const auto& input : graph.inputs) {
        // A frame leaves the queue only after the filter has taken it, so a failure keeps it and
        // those behind it.
        for (; !input->frame_queue.empty(); input->frame_queue.pop_front())
            check(av_buffersrc_add_frame(input->filter, input->frame_queue.front().get()));
    }
    for (const auto& input : graph.inputs)
        sub2video_show_queued(input->ist);
    // A null frame marks the end of an input. These come last, after the queued frames and
    // subtitles of all inputs, because nothing may follow the end.
    for (const auto& input : graph.inputs) {
        if (input->eof)
            check(av_buffersrc_add_frame(input->filter, nullptr));
    }
}

/// Frames and codec parameters call these properties by the same names.
template <class Source>
void take_parameters(InputFilter& input, const Source& source)
{
    input.format = source.format;
    input.width = source.width;
    input.height = source.height;
    input.sample_aspect_ratio = source.sample_aspect_ratio;
    input.sample_rate = source.sample_rate;
    input.channel_layout = source.ch_layout;
}

} // namespace

FilterGraph& add_filtergraph(Run& run)
{
    // The size is read before the graph is added, so the first graph gets index 0. The reference
    // stays valid when the vector grows, as the graph lives on the heap.
    return *run.filtergraphs.emplace_back(std::make_unique<FilterGraph>(run, int(run.filtergraphs.size())));
}

// Parses nothing yet: whether the description really has one input and one output is found out
// when the graph is built.
void init_simple_filtergraph(InputStream& ist, OutputStream& ost)
{
    FilterGraph& graph = add_filtergraph(ost.file.run);
    ost.filter = graph.outputs.emplace_back(std::make_unique<OutputFilter>(graph, ost.type())).get();
    ost.filter->ost = &ost;
    add_input(graph, ist);
}

void init_complex_filtergraph(FilterGraph& graph)
{
    // This first parse only finds the pads: the graph cannot be built before the inputs' formats are known.
    const Graph scratch(allocated(avfilter_graph_alloc()));
    scratch->nb_threads = 1;
    const OpenPads pads(scratch.get(), *graph.graph_desc);
    for (const AVFilterInOut* pad : pads.inputs)
        init_input_filter(graph, *pad);
    for (const AVFilterInOut* pad : pads.outputs) {
        const AVMediaType type = avfilter_pad_get_type(pad->filter_ctx->output_pads, pad->pad_idx);
        OutputFilter& output = *graph.outputs.emplace_back(std::make_unique<OutputFilter>(graph, type));
        output.name = describe_filter_pad(*pad, false);
        // An output without a label in the description keeps an empty one and can be told only by
        // its name.
        if (pad->name)
            output.label = pad->name;
    }
}

// Call this after the outputs have been given their streams; the first one without a stream ends
// the program.
void check_filter_outputs(const Run& run)
{
    for (const auto& graph : run.filtergraphs) {
        for (const auto& output : graph->outputs) {
            if (!output->ost)
                fatal("Filter %s has an unconnected output\n", output->name.c_str());
        }
    }
}

// A negative format means not known yet. Inputs fed by subtitles do not hold the graph up, and a
// graph without inputs is ready at once.
bool ifilter_has_all_input_formats(const FilterGraph& graph)
{
    return std::none_of(graph.inputs.begin(), graph.inputs.end(),
                        [](const auto& input) { return input->format < 0 && is_audio_or_video(input->ist.type()); });
}

int configure_filtergraph(FilterGraph& graph)
{
    cleanup_filtergraph(graph);
    const int result = result_of([&] {
        build(graph);
        for (const auto& output : graph.outputs)
            keep_negotiated_format(*output);
        // Remains set if a later attempt fails, as cleanup_filtergraph leaves it alone.
        graph.reconfiguration = true;
        feed_waiting_data(graph);
    });
    // Leaves no record pointing into a half-built graph; the caller gets the negative error code.
    if (result < 0)
        cleanup_filtergraph(graph);
    return result;
}

void set_sink_frame_size(const OutputStream& ost)
{
    // Encoders without this capability take audio only in frames of a fixed number of samples, so
    // the sink has to cut it to size. The output's filter must already be set.
    if (ost.type() == AVMEDIA_TYPE_AUDIO && !(ost.enc->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
        av_buffersink_set_frame_size(ost.filter->filter, ost.enc_ctx->frame_size);
}

void ifilter_parameters_from_frame(InputFilter& input, const AVFrame& frame)
{
    take_parameters(input, frame);
    // Only frames carry a hardware context; taking the parameters from a codec leaves the input's
    // context as it was.
    input.hw_frames_ctx.reset(new_reference(frame.hw_frames_ctx));
}

void ifilter_parameters_from_codecpar(InputFilter& input, const AVCodecParameters& parameters)
{
    take_parameters(input, parameters);
}

} // namespace transcli
