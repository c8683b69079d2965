#pragma once

#include "transcli/ChannelLayout.h"

#include <deque>
#include <optional>

namespace transcli {

struct FilterGraph;
struct InputStream;
struct OutputStream;
struct Run;

/// Where an input stream enters a graph, and what its frames look like.
struct InputFilter {
    InputFilter(FilterGraph& owner, InputStream& stream) : graph(owner), ist(stream) {}

    FilterGraph& graph;
    InputStream& ist;
    std::string name;
    AVFilterContext* filter = nullptr; ///< the source, while the graph is configured
    std::deque<Frame> frame_queue;     ///< waits for the graph's other inputs to know their formats
    bool eof = false;

    int format = -1; ///< -1 until known
    int width = 0;
    int height = 0;
    AVRational sample_aspect_ratio{0, 0};
    int sample_rate = 0;
    ChannelLayout channel_layout;
    BufferRef hw_frames_ctx;
};

/// Where frames leave a graph for an output stream, and what they must look like.
struct OutputFilter {
    OutputFilter(FilterGraph& owner, AVMediaType media_type) : graph(owner), type(media_type) {}

    FilterGraph& graph;
    const AVMediaType type;
    std::string name;
    std::optional<std::string> label;
    OutputStream* ost = nullptr;       ///< null until an output file takes the pad
    AVFilterContext* filter = nullptr; ///< the sink, while the graph is configured

    // What is wanted; after the first configuration, what it has settled on.
    int format = -1;
    int width = 0;
    int height = 0;
    int sample_rate = 0;
    ChannelLayout channel_layout;

    // The audio encoder's choices, for a property that has no wanted value.
    std::vector<AVSampleFormat> formats;
    std::vector<int> sample_rates;
    std::vector<ChannelLayout> channel_layouts;
};

/// The filters between decoders and encoders: of one output stream (simple), or from -filter_complex.
struct FilterGraph {
    FilterGraph(Run& owner, int position) : run(owner), index(position) {}

    Run& run;
    const int index;
    std::optional<std::string> graph_desc; ///< absent for a simple graph
    std::vector<std::unique_ptr<InputFilter>> inputs;
    std::vector<std::unique_ptr<OutputFilter>> outputs;
    Graph graph;                  ///< null until every input knows its format
    bool reconfiguration = false; ///< it has been configured before
};

inline bool filtergraph_is_simple(const FilterGraph& graph)
{
    return !graph.graph_desc;
}

FilterGraph& add_filtergraph(Run& run);
/// Joins a source stream to its encoded output stream.
void init_simple_filtergraph(InputStream& ist, OutputStream& ost);
/// Binds the inputs of a complex graph to input streams and lists its outputs. Throws AvError.
void init_complex_filtergraph(FilterGraph& graph);
/// Ends the run when no output file has taken one of the graphs' outputs.
void check_filter_outputs(const Run& run);

bool ifilter_has_all_input_formats(const FilterGraph& graph);
/// Builds the graph, anew if need be, and feeds it what has been waiting. Returns 0 or an error code.
int configure_filtergraph(FilterGraph& graph);
/// Makes the graph deliver audio in frames of the size that the stream's encoder insists on.
void set_sink_frame_size(const OutputStream& ost);

void ifilter_parameters_from_frame(InputFilter& input, const AVFrame& frame);
void ifilter_parameters_from_codecpar(InputFilter& input, const AVCodecParameters& parameters);

} // namespace transcli
