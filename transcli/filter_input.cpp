/*
 * Passes decoded frames and the end of a stream into filter graphs. A graph is built only once all
 * its inputs know their formats; until then frames wait in the queue of their own input, and
 * afterwards they go straight to the buffer source. A frame that no longer suits its input makes
 * the graph be configured again before that frame is sent.
 */
#include "transcli/filter_input.h"

#include "transcli/Run.h"
#include "transcli/encoding.h"
#include "transcli/errors.h"
#include "transcli/text.h"

namespace transcli {
namespace {

bool format_has_changed(const InputFilter& input, const AVFrame& frame)
{
    if (input.ist.type() == AVMEDIA_TYPE_AUDIO) {
        return input.format != frame.format || input.sample_rate != frame.sample_rate ||
               input.channel_layout.differs_from(frame.ch_layout);
    }
    return input.format != frame.format || input.width != frame.width || input.height != frame.height;
}

// Pools are compared by the address behind the reference, so two references to one pool are equal,
// while a pool on one side only is a change. A changed pool forces a rebuild even with
// reinit_filters off.
bool needs_reinit(const InputFilter& input, const AVFrame& frame)
{
    const auto pool = [](const AVBufferRef* frames) { return frames ? frames->data : nullptr; };
    const bool may_rebuild = input.ist.reinit_filters || !input.graph.graph;
    return pool(input.hw_frames_ctx.get()) != pool(frame.hw_frames_ctx) ||
           (may_rebuild && format_has_changed(input, frame));
}

void ifilter_send_frame(InputFilter& input, AVFrame& frame)
{
    FilterGraph& graph = input.graph;
    const bool reinit = needs_reinit(input, frame);
    if (reinit)
        ifilter_parameters_from_frame(input, frame);
    if (reinit || !graph.graph) {
        if (!ifilter_has_all_input_formats(graph))
            return av_frame_move_ref(input.frame_queue.emplace_back(new_frame()).get(), &frame);
        // Must come before the graph is configured again, while the old one still exists.
        reap_filters(graph.run, true);
        if (const int result = configure_filtergraph(graph); result < 0)
            raise_error(result, "Error reinitializing filters!\n");
    }
    const int result = av_buffersrc_add_frame_flags(input.filter, &frame, AV_BUFFERSRC_FLAG_PUSH);
    av_frame_unref(&frame);
    if (result < 0 && result != AVERROR_EOF)
        raise_error(result, "Error while filtering: %s\n", error_text(result).c_str());
}

void ifilter_send_eof(InputFilter& input, int64_t pts)
{
    const InputStream& ist = input.ist;
    input.eof = true;
    if (input.filter) {
        check(av_buffersrc_close(input.filter, pts, AV_BUFFERSRC_FLAG_PUSH));
        return;
    }
    // With no buffer source yet, the codec parameters supply the format, so a stream that ended
    // without a frame need not hold up its graph.
    if (input.format < 0)
        ifilter_parameters_from_codecpar(input, *ist.st->codecpar);
    if (input.format < 0 && is_audio_or_video(ist.type())) {
        raise_error(AVERROR_INVALIDDATA, "Cannot determine format of input stream %d:%d after EOF\n", ist.file.index,
                    ist.st->index);
    }
}

} // namespace

void send_frame_to_filters(InputStream& ist, AVFrame& frame)
{
    const int result = result_of([&] {
        for (InputFilter* input : ist.filters) {
            // Sending uses a frame up, so earlier inputs get a fresh reference and the last takes
            // the original.
            const bool is_last = input == ist.filters.back();
            if (!is_last)
                check(av_frame_ref(ist.filter_frame.get(), &frame));
            ifilter_send_frame(*input, is_last ? frame : *ist.filter_frame);
        }
    });
    if (result < 0)
        raise_error(result, "Failed to inject frame into filter network: %s\n", error_text(result).c_str());
}

void send_filter_eof(InputStream& ist)
{
    // At a forced frame rate the graphs count time in frames.
    const int64_t end = ist.framerate.num ? ist.cfr_next_pts : ist.to_ticks(ist.pts);
    for (InputFilter* input : ist.filters) {
        if (!input->eof)
            ifilter_send_eof(*input, end);
    }
}

} // namespace transcli
