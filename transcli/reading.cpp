/*
 * Takes one step of an input per call: reads a packet, directly or from the file's thread,
 * corrects its timestamps and hands it to the decoding side. When a read fails, process_input
 * either drains the decoders and rewinds for another pass, or ends the input once the decoders are
 * empty; both can take several calls. A file that has nothing yet is marked with eagain, and the
 * next packet from any input clears these marks along with the output streams' unavailable marks.
 */
#include "transcli/reading.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/decoding.h"
#include "transcli/errors.h"
#include "transcli/sub2video.h"
#include "transcli/text.h"
#include "transcli/timestamps.h"

#include <algorithm>
#include <cstring>

namespace transcli {
namespace {

constexpr int default_queue_size = 8;

// One stream that is ahead holds back the whole file. With a start 1.5 s ago, a dts of 2,000,000
// microseconds is ahead and one of 1,000,000 is not.
bool is_ahead_of_real_time(const InputFile& file)
{
    const int64_t now = av_gettime_relative();
    return std::any_of(file.streams.begin(), file.streams.end(),
                       [now](auto& ist) { return ist->dts > now - ist->start; });
}

/// Reads into InputFile::pkt. Returns 0 or an error code.
int get_input_packet(InputFile& file)
{
    // The same packet serves every read, so the data of the last one must be let go first;
    // av_read_frame does not do it.
    av_packet_unref(file.pkt.get());
    // A stop request looks like the end of the file, so the input ends by the usual path and its
    // decoders are still drained.
    if (stop_requested)
        return AVERROR_EOF;
    if (file.rate_emu && is_ahead_of_real_time(file))
        return AVERROR(EAGAIN);
    return file.thread ? file.thread->take(file.pkt.get()) : av_read_frame(file.ctx.get(), file.pkt.get());
}

bool has_decoded_audio(const InputStream& ist)
{
    return ist.type() == AVMEDIA_TYPE_AUDIO && ist.nb_samples > 0;
}

/// From the stream's first frame to the end of its last one, in its time base.
int64_t length_so_far(const InputStream& ist)
{
    const AVRational rate = ist.framerate.num ? ist.framerate : ist.st->avg_frame_rate;
    // One tick stands in when neither samples nor a frame rate tell the last frame's length.
    // Otherwise 1024 samples at 48000 Hz make 21 ticks of 1/1000 s, and one frame at 25 fps makes
    // 3600 ticks of 1/90000 s.
    int64_t last_frame = 1;
    if (has_decoded_audio(ist))
        last_frame = av_rescale_q(ist.nb_samples, {1, ist.dec_ctx->sample_rate}, ist.st->time_base);
    else if (rate.num)
        last_frame = av_rescale_q(1, av_inv_q(rate), ist.st->time_base);
    const int64_t span = ist.max_pts > ist.min_pts ? av_sat_sub64(ist.max_pts, ist.min_pts) : 0;
    // Keeps the sum from overflowing: a span too large to extend is dropped and the last frame
    // alone counts.
    return span < INT64_MAX - last_frame ? span + last_frame : last_frame;
}

/// Rewinds the input and notes by how much the next pass is to be shifted.
bool seek_to_start(InputFile& file)
{
    const int64_t start = or_zero(file.ctx->start_time);
    if (avformat_seek_file(file.ctx.get(), -1, INT64_MIN, start, start, 0) < 0)
        return false;
    // A gap in the sound would be heard, so sound sets the length where there is any.
    const bool by_audio =
        std::any_of(file.streams.begin(), file.streams.end(), [](auto& ist) { return has_decoded_audio(*ist); });
    for (const auto& ist : file.streams) {
        if (by_audio && !has_decoded_audio(*ist))
            continue;
        const int64_t length = length_so_far(*ist);
        // The longest stream wins. Lengths are in different time bases, so 5000 at 1/1000 (5 s)
        // loses to 441000 at 1/44100 (10 s). The value stays from pass to pass and never shrinks
        // here.
        if (!file.duration || av_compare_ts(file.duration, file.time_base, length, ist->st->time_base) < 0) {
            file.duration = length;
            file.time_base = ist->st->time_base;
        }
    }
    // A negative count is left as it is and so repeats without end.
    if (file.loop > 0)
        --file.loop;
    return true;
}

/// False while a decoder still holds frames of the pass that has ended.
bool drain_decoders_for_restart(InputFile& file)
{
    for (const auto& ist : file.streams) {
        if (!ist->decoding_needed)
            continue;
        if (drain_input_stream(*ist, AfterDraining::restart))
            return false;
        // A drained decoder takes no more packets until it is flushed.
        avcodec_flush_buffers(ist->dec_ctx.get());
    }
    return true;
}

/// Returns the result of the new pass's first read, or `end_reason` when there is no new pass.
int restart(InputFile& file, int end_reason)
{
    // The thread reads from the same context that the seek moves, so it has to be gone before the
    // seek and is started anew after it.
    file.thread.reset();
    const bool rewound = seek_to_start(file);
    init_input_thread(file);
    if (rewound)
        return get_input_packet(file);
    av_log(nullptr, AV_LOG_WARNING, "Seek to start failed.\n");
    file.loop = 0;
    return end_reason;
}

/// Sets InputFile::eof_reached once the decoders hold no more frames; until then it must be called again.
void end_input(InputFile& file, int reason)
{
    if (reason != AVERROR_EOF) {
        print_error(file.ctx->url, reason);
        if (settings.exit_on_error)
            exit_program(exit_failed);
    }
    // A decoder with frames left ends this call early; the next failing read comes back here and
    // starts again with the first stream.
    for (const auto& ist : file.streams) {
        if (drain_input_stream(*ist, AfterDraining::end))
            return;
        // Filtered streams end when their graphs do.
        for (OutputStream* ost : file.run.output_streams) {
            if (ost->source == ist.get() && !ost->filter)
                finish_output_stream(*ost);
        }
    }
    file.eof_reached = true;
}

// nb_streams_warn is one past the highest index reported. If it is 3, a packet of stream 5 is
// reported and sets it to 6, after which stream 4 stays silent.
void report_new_stream(InputFile& file, const AVPacket& packet)
{
    if (packet.stream_index < file.nb_streams_warn)
        return;
    const AVStream& stream = *file.ctx->streams[packet.stream_index];
    av_log(file.ctx.get(), AV_LOG_WARNING, "New %s stream %d:%d at pos:%" PRId64 " and DTS:%ss\n",
           media_type_name(stream.codecpar->codec_type), file.index, packet.stream_index, packet.pos,
           seconds_text(packet.dts, stream.time_base).c_str());
    file.nb_streams_warn = packet.stream_index + 1;
}

/// Decoders learn of a stream's side data only through its first packet.
void add_stream_side_data(const AVStream& stream, AVPacket& packet)
{
    for (int i = 0; i < stream.nb_side_data; ++i) {
        const AVPacketSideData& entry = stream.side_data[i];
        if (entry.type != AV_PKT_DATA_DISPLAYMATRIX && !av_packet_get_side_data(&packet, entry.type, nullptr))
            std::memcpy(allocated(av_packet_new_side_data(&packet, entry.type, entry.size)), entry.data, entry.size);
    }
}

void log_timestamps(const InputStream& ist, const AVPacket& packet, bool corrected)
{
    if (!settings.debug_ts)
        return;
    const std::string predictions = corrected ? ""
                                              : stamp_text("next_dts", ist.next_dts, microseconds) + " " +
                                                    stamp_text("next_pts", ist.next_pts, microseconds) + " ";
    av_log(nullptr, AV_LOG_INFO, "%s -> ist_index:%d type:%s %s%s %s\n", corrected ? "demuxer+transcli" : "demuxer",
           ist.file.ist_index + ist.st->index, media_type_name(ist.type()), predictions.c_str(),
           packet_stamps_text(packet, ist.st->time_base).c_str(),
           stamp_text("off", ist.file.ts_offset, microseconds).c_str());
}

void pass_on(InputFile& file, AVPacket& packet)
{
    if (settings.pkt_dump_on)
        av_pkt_dump_log2(nullptr, AV_LOG_INFO, &packet, settings.hex_dump_on, file.ctx->streams[packet.stream_index]);
    if (size_t(packet.stream_index) >= file.streams.size())
        return report_new_stream(file, packet);
    InputStream& ist = *file.streams[packet.stream_index];
    ist.data_size += packet.size;
    ++ist.nb_packets;
    if (ist.discard)
        return;
    if (packet.flags & AV_PKT_FLAG_CORRUPT)
        report_corruption(ist, "input packet");
    if (ist.nb_packets == 1)
        add_stream_side_data(*ist.st, packet);
    // Taken before the correction, so this is the demuxer's value; a packet without a dts leaves
    // it open for the next.
    if (ist.first_dts == AV_NOPTS_VALUE)
        ist.first_dts = packet.dts;

    log_timestamps(ist, packet, false);
    correct_timestamps(ist, packet);
    log_timestamps(ist, packet, true);
    sub2video_heartbeat(ist, packet.pts);
    process_input_packet(ist, packet);
}

} // namespace

void init_input_thread(InputFile& file)
{
    // A negative size means that none was chosen. The choice is stored, so a restart gets the same
    // one.
    if (file.thread_queue_size < 0)
        file.thread_queue_size = file.run.input_files.size() > 1 ? default_queue_size : 0;
    if (file.thread_queue_size > 0)
        file.thread = std::make_unique<InputThread>(file.ctx.get(), file.thread_queue_size);
}

void free_input_threads(Run& run)
{
    for (const auto& file : run.input_files)
        file->thread.reset();
}

bool process_input(InputFile& file)
{
    int result = get_input_packet(file);
    if (result < 0 && result != AVERROR(EAGAIN) && file.loop && !stop_requested) {
        // Draining counts as progress, so the caller collects frames and calls again before the
        // rewind.
        if (!drain_decoders_for_restart(file))
            return true;
        result = restart(file, result);
    }
    if (result == AVERROR(EAGAIN)) {
        file.eagain = true;
        return false;
    }
    if (result < 0) {
        end_input(file, result);
        return !file.eof_reached;
    }
    reset_eagain(file.run);
    pass_on(file, *file.pkt);
    return true;
}

void reset_eagain(Run& run)
{
    for (const auto& file : run.input_files)
        file->eagain = false;
    for (OutputStream* ost : run.output_streams)
        ost->unavailable = false;
}

} // namespace transcli
