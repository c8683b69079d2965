/*
 * Marks streams as finished for the encoder, the file or both, and under -shortest extends the
 * effect of one stream's end to its whole file.
 */
#include "transcli/OutputStream.h"

#include "transcli/Run.h"

#include <algorithm>

namespace transcli {
namespace {

int64_t length_so_far(const OutputStream& ost)
{
    // A copied stream has no encoder time base to count in.
    if (ost.stream_copy && ost.source)
        return ost.source->pts - or_zero(ost.file.start_time);
    // For example, 48000 samples at a time base of 1/48000 give 1000000 microseconds.
    return av_rescale_q(ost.sync_opts, ost.enc_ctx->time_base, microseconds);
}

} // namespace

void close_output_stream(OutputStream& ost)
{
    ost.finished |= ENCODER_FINISHED;
    // The limit can only shrink, so the shortest length wins.
    if (ost.file.shortest)
        ost.file.recording_time = std::min(ost.file.recording_time, length_so_far(ost));
}

void finish_output_stream(OutputStream& ost)
{
    for (const auto& stream : ost.file.streams) {
        if (stream.get() == &ost || ost.file.shortest)
            stream->finished = ENCODER_FINISHED | MUXER_FINISHED;
    }
}

void close_all_output_streams(OutputStream& ost, int own, int others)
{
    // Bits are added, so earlier marks survive.
    for (OutputStream* stream : ost.file.run.output_streams)
        stream->finished |= stream == &ost ? own : others;
}

} // namespace transcli
