/*
 * Carries each output stream's packets to the muxer. A copied packet is first tested against the
 * wanted time span and retimed, then joins the common path through output_packet, where bitstream
 * filters may hold it back or split it. From there write_packet applies the frame limit and either
 * muxes the packet or queues it while the file has no header. check_init_output_file writes that
 * header, sets header_written and drains the queues in order. Before a write, timestamps are
 * repaired against last_mux_dts, the value the stream's previous packet was given.
 */
#include "transcli/muxing.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/errors.h"
#include "transcli/files.h"
#include "transcli/text.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr int max_sdp_size = 16384;

/// Whether a copied stream that has no packet yet may begin with this one.
bool may_start_with(const InputStream& ist, const OutputStream& ost, const AVPacket& packet)
{
    if (!(packet.flags & AV_PKT_FLAG_KEY) && !ost.copy_initial_nonkeyframes)
        return false;
    if (ost.copy_prior_start != 0)
        return true;
    int64_t start = or_zero(ost.file.start_time);
    // With copy_ts the input keeps its own origin, so the copy may not begin before the input's
    // shifted start either: output start 0, file start 5,000,000 and offset 2,000,000 give
    // 7,000,000 microseconds.
    if (settings.copy_ts && ist.file.start_time != AV_NOPTS_VALUE)
        start = std::max(start, ist.file.start_time + ist.file.ts_offset);
    return packet.pts == AV_NOPTS_VALUE ? ist.pts >= start : packet.pts >= ist.to_ticks(start);
}

bool is_past_the_end(const InputStream& ist, const OutputFile& output)
{
    // Both values are in microseconds. A start of 10 s and a duration of 5 s end the stream once
    // ist.pts reaches 15,000,000, that moment itself excluded. The sum saturates, so a huge
    // duration cannot wrap round.
    const auto has_lasted = [&](int64_t start, int64_t duration) {
        return duration != unlimited && ist.pts >= av_sat_add64(start, duration);
    };
    return has_lasted(or_zero(output.start_time), output.recording_time) ||
           has_lasted(ist.file.shifted_start_time(), ist.file.recording_time);
}

void retime_copy(InputStream& ist, const OutputStream& ost, AVPacket& packet)
{
    const AVRational base = ost.mux_timebase;
    AVCodecContext* codec = ist.dec_ctx.get();
    // Kept in the input's time base, because the rescaling overwrites packet.dts and
    // av_rescale_delta needs the original.
    const int64_t source_dts = packet.dts;
    av_packet_rescale_ts(&packet, ist.st->time_base, base);
    if (source_dts == AV_NOPTS_VALUE) {
        packet.dts = rescale_timestamp(ist.dts, microseconds, base);
    } else if (ost.type() == AVMEDIA_TYPE_AUDIO && codec->sample_rate > 0) {
        // Counting samples undoes the rounding of a coarse time base.
        const int counted = av_get_audio_frame_duration(codec, packet.size);
        // filter_in_rescale_delta_last carries the position from one packet to the next, so
        // packets must come here in order. With 1152 samples at 44100 Hz the true step is 26.12
        // ms, although a 1/1000 base can only show 26. If the codec gives no duration, frame_size
        // stands in.
        packet.pts = packet.dts = av_rescale_delta(ist.st->time_base, source_dts, {1, codec->sample_rate},
                                                   std::max(counted ? counted : codec->frame_size, 0),
                                                   &ist.filter_in_rescale_delta_last, base);
    }
    shift_timestamps(packet, -av_rescale_q(or_zero(ost.file.start_time), microseconds, base));
}

void hold_until_header(OutputStream& ost, AVPacket& packet)
{
    // A reference, so the larger room stays with the stream. Up to the data threshold the room
    // doubles freely; above it, max_muxing_queue_size is the cap. With room 8 and a cap of 10, the
    // ninth packet raises the room to 10 and the eleventh meets give_up.
    size_t& room = ost.muxing_queue_room;
    ost.muxing_queue_data_size += packet.size;
    if (ost.muxing_queue.size() == room) {
        const bool limited = ost.muxing_queue_data_size > ost.muxing_queue_data_threshold;
        room = limited ? std::min<size_t>(2 * room, std::max(ost.max_muxing_queue_size, 0)) : 2 * room;
        if (room <= ost.muxing_queue.size())
            give_up("Too many packets buffered for output stream %d:%d.\n", ost.file.index, ost.index);
    }
    // The packet stays in the queue after the caller has moved on, so it must own its data. The
    // move leaves the caller's packet blank, which makes the later unref harmless.
    check(av_packet_make_refcounted(&packet));
    av_packet_move_ref(ost.muxing_queue.emplace_back(new_packet()).get(), &packet);
}

/// The side data holds the quality (4 bytes), the picture type, the number of error sums and, from byte 8, the sums.
void note_picture_quality(OutputStream& ost, const AVPacket& packet)
{
    size_t size = 0;
    const uint8_t* data = av_packet_get_side_data(&packet, AV_PKT_DATA_QUALITY_STATS, &size);
    const bool present = size >= 8;
    ost.quality = present ? int(AV_RL32(data)) : -1;
    ost.pict_type = present ? data[4] : 0;
    // Sum i ends at byte 16 + 8 * i, so 24 bytes can hold sums 0 and 1, and the rest become -1.
    // The size test comes first and keeps data[5] from being read when there is no side data.
    for (size_t i = 0; i < ost.error.size(); ++i)
        ost.error[i] = size >= 16 + 8 * i && i < data[5] ? int64_t(AV_RL64(data + 8 + 8 * i)) : -1;
}

void repair_dts_after_pts(const OutputStream& ost, AVPacket& packet)
{
    if (packet.dts == AV_NOPTS_VALUE || packet.pts == AV_NOPTS_VALUE || packet.dts <= packet.pts)
        return;
    av_log(ost.file.ctx.get(), AV_LOG_WARNING,
           "Invalid DTS: %" PRId64 " PTS: %" PRId64 " in output stream %d:%d, replacing by guess\n", packet.dts,
           packet.pts, ost.file.index, ost.index);
    // Picks the middle one of the three values. With pts 5 and dts 9, a last dts of 6 gives 7, one
    // of 2 gives 5 and one of 12 gives 9. The early return ensures that pts is the lower bound.
    packet.pts = packet.dts = std::clamp(av_sat_add64(ost.last_mux_dts, 1), packet.pts, packet.dts);
}

void repair_dts_going_back(const OutputStream& ost, AVPacket& packet)
{
    const bool is_timed = is_audio_or_video(ost.type()) || ost.type() == AVMEDIA_TYPE_SUBTITLE;
    const bool copies_vp9 =
        ost.stream_copy && ost.st->codecpar->codec_id == AV_CODEC_ID_VP9; // hidden frames share a time
    if (!is_timed || copies_vp9 || packet.dts == AV_NOPTS_VALUE || ost.last_mux_dts == AV_NOPTS_VALUE)
        return;
    const int64_t earliest = av_sat_add64(ost.last_mux_dts, ost.file.format_has(AVFMT_TS_NONSTRICT) ? 0 : 1);
    if (packet.dts >= earliest)
        return;
    const bool noticeable = av_sat_sub64(earliest, packet.dts) > 2 || ost.type() == AVMEDIA_TYPE_VIDEO;
    const int level = settings.exit_on_error ? AV_LOG_ERROR : noticeable ? AV_LOG_WARNING : AV_LOG_DEBUG;
    av_log(ost.file.ctx.get(), level,
           "Non-monotonous DTS in output stream %d:%d; previous: %" PRId64 ", current: %" PRId64 "; ", ost.file.index,
           ost.index, ost.last_mux_dts, packet.dts);
    if (settings.exit_on_error)
        fatal("aborting.\n");
    av_log(ost.file.ctx.get(), level,
           "changing to %" PRId64 ". This may result in incorrect timestamps in the output file.\n", earliest);
    // Compares with the old dts, so it must precede the assignment below. With earliest at 101, a
    // packet with dts 98 and pts 99 leaves with both at 101. An unset pts is below a set dts and
    // stays unset.
    if (packet.pts >= packet.dts)
        packet.pts = std::max(packet.pts, earliest);
    packet.dts = earliest;
}

void retime_for_muxer(const OutputStream& ost, AVPacket& packet)
{
    const bool video = ost.type() == AVMEDIA_TYPE_VIDEO;
    if ((video && settings.video_sync_method == VideoSync::drop) ||
        (ost.type() == AVMEDIA_TYPE_AUDIO && settings.audio_sync_method < 0))
        packet.pts = packet.dts = AV_NOPTS_VALUE;
    if (video && ost.frame_rate.num && ost.is_cfr) {
        if (packet.duration > 0)
            av_log(nullptr, AV_LOG_WARNING, "Overriding packet duration by frame rate, this should not happen\n");
        packet.duration = av_rescale_q(1, av_inv_q(ost.frame_rate), ost.mux_timebase);
    }
    // last_mux_dts is counted in the muxer's time base, so the repairs can only follow this step.
    av_packet_rescale_ts(&packet, ost.mux_timebase, ost.st->time_base);
    if (!ost.file.format_has(AVFMT_NOTIMESTAMPS)) {
        repair_dts_after_pts(ost, packet);
        repair_dts_going_back(ost, packet);
    }
}

void mux(OutputStream& ost, AVPacket& packet)
{
    if (ost.type() == AVMEDIA_TYPE_VIDEO)
        note_picture_quality(ost, packet);
    retime_for_muxer(ost, packet);
    // Stored after the repairs, so the next packet is held against what was really passed on. The
    // size is read before av_interleaved_write_frame, which takes over the packet and blanks it.
    ost.last_mux_dts = packet.dts;
    ost.data_size += packet.size;
    ++ost.packets_written;
    packet.stream_index = ost.index;
    if (settings.debug_ts) {
        av_log(nullptr, AV_LOG_INFO, "muxer <- type:%s %s size:%d\n", media_type_name(ost.type()),
               packet_stamps_text(packet, ost.st->time_base).c_str(), packet.size);
    }
    if (const int result = av_interleaved_write_frame(ost.file.ctx.get(), &packet); result < 0) {
        print_error("av_interleaved_write_frame()", result);
        ost.file.run.main_return_code = exit_failed;
        close_all_output_streams(ost, MUXER_FINISHED | ENCODER_FINISHED, ENCODER_FINISHED);
    }
}

void write_packet(OutputStream& ost, AVPacket& packet)
{
    // A video encoder's frames are counted as they go in, since they come out in another order.
    const bool counted = ost.type() == AVMEDIA_TYPE_VIDEO && ost.encoding_needed;
    if (counted || ost.frame_number < ost.max_frames) {
        // Encoded video skips the limit here. For other streams with max_frames 3, three packets
        // pass and the fourth is only released below.
        ost.frame_number += !counted;
        if (ost.file.header_written)
            mux(ost, packet);
        else
            hold_until_header(ost, packet);
    }
    av_packet_unref(&packet);
}

void print_sdp(const Run& run)
{
    std::vector<AVFormatContext*> sessions;
    // This is called after each file's header but returns until the last file has its own, so one
    // description covers all RTP outputs.
    for (const auto& file : run.output_files) {
        if (!file->header_written)
            return;
        if (file->format_is("rtp"))
            sessions.push_back(file->ctx.get());
    }
    if (sessions.empty())
        return;
    char sdp[max_sdp_size] = "";
    av_sdp_create(sessions.data(), int(sessions.size()), sdp, sizeof sdp);
    if (!settings.sdp_filename) {
        std::printf("SDP:\n%s\n", sdp);
        std::fflush(stdout);
    } else if (IoContext file; open_io(file, *settings.sdp_filename, AVIO_FLAG_WRITE) >= 0) {
        avio_printf(file.get(), "%s", sdp);
        settings.sdp_filename.reset();
    } else {
        av_log(nullptr, AV_LOG_ERROR, "Failed to open sdp file '%s'\n", settings.sdp_filename->c_str());
    }
}

} // namespace

void streamcopy_packet(InputStream& ist, OutputStream& ost, const AVPacket* packet)
{
    if (!packet)
        return output_packet(ost, nullptr);
    if (ost.frame_number == 0 && !may_start_with(ist, ost, *packet))
        return;
    if (is_past_the_end(ist, ost.file))
        return close_output_stream(ost);
    check(av_packet_ref(ost.pkt.get(), packet));
    retime_copy(ist, ost, *ost.pkt);
    output_packet(ost, ost.pkt.get());
}

void output_packet(OutputStream& ost, AVPacket* packet)
{
    if (!ost.bsf_ctx) {
        if (packet)
            write_packet(ost, *packet);
        return;
    }
    int result = av_bsf_send_packet(ost.bsf_ctx.get(), packet);
    // A packet that the filter rejected would still hold its data. Clearing ost.pkt also readies
    // it for the filter's output, since one packet in may give none or several out.
    av_packet_unref(ost.pkt.get());
    while (result >= 0 && (result = av_bsf_receive_packet(ost.bsf_ctx.get(), ost.pkt.get())) >= 0)
        write_packet(ost, *ost.pkt);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
        return;
    av_log(nullptr, AV_LOG_ERROR, "Error applying bitstream filters to an output packet for stream #%d:%d.\n",
           ost.file.index, ost.index);
    if (settings.exit_on_error)
        exit_program(exit_failed);
}

void check_init_output_file(OutputFile& file)
{
    if (!std::all_of(file.streams.begin(), file.streams.end(), [](const auto& ost) { return ost->initialized; }))
        return;
    if (const int result = avformat_write_header(file.ctx.get(), file.opts.address()); result < 0) {
        raise_error(result, "Could not write header for output file #%d (incorrect codec parameters ?): %s\n",
                    file.index, error_text(result).c_str());
    }
    file.header_written = true;
    av_dump_format(file.ctx.get(), file.index, file.ctx->url, 1);
    ++file.run.nb_output_dumped;
    if (settings.sdp_filename || settings.want_sdp)
        print_sdp(file.run);

    // Waiting packets were stamped in the old mux_timebase, so their streams keep it and mux
    // converts them; a stream with nothing waiting can switch.
    for (const auto& ost : file.streams) {
        // The muxer has chosen its time base; using it from the start saves one rounding.
        if (ost->muxing_queue.empty())
            ost->mux_timebase = ost->st->time_base;
        for (; !ost->muxing_queue.empty(); ost->muxing_queue.pop_front())
            mux(*ost, *ost->muxing_queue.front());
    }
}

void write_trailer(OutputFile& file)
{
    // A trailer is only allowed after a header, so such a file gets just this message, and the
    // exit code stays as it is.
    if (!file.header_written) {
        return av_log(nullptr, AV_LOG_ERROR,
                      "Nothing was written into output file %d (%s), because at least one of its streams received no "
                      "packets.\n",
                      file.index, file.ctx->url);
    }
    if (const int result = av_write_trailer(file.ctx.get()); result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error writing trailer of %s: %s\n", file.ctx->url, error_text(result).c_str());
        file.run.main_return_code = exit_failed;
        if (settings.exit_on_error)
            exit_program(exit_failed);
    }
}

} // namespace transcli
