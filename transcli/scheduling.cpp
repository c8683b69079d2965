#include "transcli/scheduling.h"

#include "transcli/Run.h"
#include "transcli/encoding.h"
#include "transcli/errors.h"
#include "transcli/reading.h"
#include "transcli/stream_init.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr unsigned idle_pause_us = 10000;

bool is_full(const OutputFile& file)
{
    return file.ctx->pb && uint64_t(avio_tell(file.ctx->pb)) >= file.limit_filesize;
}

int64_t position_of(const OutputStream& ost)
{
    // What an encoder holds back is written in the end, and would take its stream seconds past the shortest one.
    if (ost.file.shortest && ost.filter && ost.initialized)
        return av_rescale_q(ost.sync_opts, ost.enc_ctx->time_base, microseconds);
    return rescale_timestamp(ost.last_mux_dts, ost.st->time_base, microseconds);
}

/// Null when no stream wants data, or when the one that should come next cannot get any just now.
OutputStream* choose_output(const Run& run)
{
    OutputStream* chosen = nullptr;
    int64_t earliest = INT64_MAX;
    for (OutputStream* ost : run.output_streams) {
        if (ost->last_mux_dts == AV_NOPTS_VALUE) {
            av_log(nullptr, AV_LOG_DEBUG,
                   "cur_dts is invalid st:%d (%d) [init:%d i_done:%d finish:%d] (this is harmless if it occurs once at "
                   "the start per stream)\n",
                   ost->index, ost->st->id, ost->initialized, ost->inputs_done, ost->finished);
        }
        if (ost->finished)
            continue;
        // Its file cannot be written before it has had a frame.
        if (!ost->initialized && !ost->inputs_done)
            return ost->unavailable ? nullptr : ost;
        const int64_t position = position_of(*ost);
        if (!chosen || position < earliest) {
            chosen = ost;
            earliest = position;
        }
    }
    return chosen && !chosen->unavailable ? chosen : nullptr;
}

bool got_eagain(const Run& run)
{
    return std::any_of(run.output_streams.begin(), run.output_streams.end(),
                       [](auto* ost) { return ost->unavailable; });
}

/// The input that the graph has asked for most often in vain, among those that can deliver.
InputStream* most_wanted_input(const FilterGraph& graph)
{
    InputStream* wanted = nullptr;
    unsigned most_requests = 0;
    for (const auto& input : graph.inputs) {
        const unsigned requests = av_buffersrc_get_nb_failed_requests(input->filter);
        if (requests > most_requests && !input->ist.file.eagain && !input->ist.file.eof_reached) {
            wanted = &input->ist;
            most_requests = requests;
        }
    }
    return wanted;
}

/// Lets the graph produce a frame if it can; otherwise returns the input that it needs for one.
InputStream* transcode_from_filter(FilterGraph& graph)
{
    // A stop request ends the inputs, which a graph of sources would never notice.
    const bool stopped = stop_requested && graph.inputs.empty();
    const int result = stopped ? AVERROR_EOF : avfilter_graph_request_oldest(graph.graph.get());
    if (result == AVERROR(EAGAIN)) {
        InputStream* wanted = most_wanted_input(graph);
        for (const auto& output : graph.outputs)
            output->ost->unavailable |= !wanted;
        return wanted;
    }
    const bool ended = result == AVERROR_EOF;
    check(ended ? 0 : result);
    reap_filters(graph.run, ended);
    for (const auto& output : graph.outputs) {
        if (ended)
            close_output_stream(*output->ost);
    }
    return nullptr;
}

/// The input stream to read for a filtered output stream; null when this step needs none.
InputStream* input_for_filtered_stream(OutputStream& ost)
{
    FilterGraph& graph = ost.filter->graph;
    if (!graph.graph && ifilter_has_all_input_formats(graph)) {
        if (const int result = configure_filtergraph(graph); result < 0)
            raise_error(result, "Error reinitializing filters!\n");
    }
    if (graph.graph) {
        // Audio sinks must know their encoders' frame sizes before the graph runs.
        for (const auto& output : graph.outputs) {
            if (output->type == AVMEDIA_TYPE_AUDIO)
                init_output_stream_or_die(*output->ost, nullptr);
        }
        return transcode_from_filter(graph);
    }
    for (const auto& input : graph.inputs) {
        if (!input->ist.got_output && !input->ist.file.eof_reached)
            return &input->ist;
    }
    ost.inputs_done = true;
    return nullptr;
}

} // namespace

bool need_output(Run& run)
{
    for (const OutputStream* ost : run.output_streams) {
        if (ost->finished || is_full(ost->file))
            continue;
        if (ost->frame_number < ost->max_frames)
            return true;
        for (const auto& sibling : ost->file.streams)
            close_output_stream(*sibling);
    }
    return false;
}

bool transcode_step(Run& run)
{
    OutputStream* ost = choose_output(run);
    if (!ost && !got_eagain(run))
        return false;
    if (!ost) {
        reset_eagain(run);
        av_usleep(idle_pause_us);
        return true;
    }
    InputStream* ist = ost->filter ? input_for_filtered_stream(*ost) : ost->source;
    if (ist && process_input(ist->file))
        reap_filters(run, false);
    else if (ist && ist->file.eagain)
        ost->unavailable = true;
    return true;
}

} // namespace transcli
