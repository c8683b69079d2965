/*
 * Takes finished frames from the graphs' sinks, encodes them and passes the packets to
 * output_packet(); decoded subtitles skip the graphs and come in through output_subtitle(). While
 * the run goes on, reap_filters() does the work, and flush_encoders() ends it by emptying the
 * encoders. A stream's sync_opts holds the time in encoder ticks at which its next frame is due,
 * and its one packet is reused throughout. Encoders open late: for video with the first frame,
 * whose properties they need, for audio before the sink is read.
 */
#include "transcli/encoding.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/benchmark.h"
#include "transcli/errors.h"
#include "transcli/muxing.h"
#include "transcli/statistics.h"
#include "transcli/stream_init.h"
#include "transcli/text.h"
#include "transcli/video_sync.h"

#include <algorithm>

namespace transcli {
namespace {

constexpr int subtitle_buffer_size = 1024 * 1024;

/// False, and the stream closed, once it has reached the -t of its file.
bool check_recording_time(OutputStream& ost)
{
    // The two times are compared across their units, without rounding. With ticks of 1/25 s and a
    // limit of 2 s, tick 49 (1.96 s) passes and tick 50 closes the stream.
    const int64_t limit = ost.file.recording_time;
    if (limit == unlimited || av_compare_ts(ost.sync_opts, ost.enc_ctx->time_base, limit, microseconds) < 0)
        return true;
    close_output_stream(ost);
    return false;
}

/// Makes the frame's pts count encoder ticks from the output's start, and returns that time with its fraction.
double adjust_frame_pts_to_encoder_tb(const OutputStream& ost, AVFrame& frame)
{
    const AVRational tick = ost.enc_ctx->time_base;
    auto exact = double(AV_NOPTS_VALUE);
    if (frame.pts != AV_NOPTS_VALUE) {
        // Both times are converted before the subtraction, which saturates instead of overflowing.
        const auto time_in = [&](AVRational base) {
            return av_sat_sub64(av_rescale_q(frame.pts, av_buffersink_get_time_base(ost.filter->filter), base),
                                av_rescale_q(or_zero(ost.file.start_time), microseconds, base));
        };
        // The fraction comes from a finer tick, with as many extra bits as keep the denominator
        // below 2^30, but 16 at most: 16 bits for a denominator of 25, 13 for 90000.
        const int extra_bits = std::clamp(29 - av_log2(tick.den), 0, 16);
        exact = double(time_in({tick.num, tick.den << extra_bits})) / (1 << extra_bits);
        // A time exactly between two ticks would round differently from one frame to the next.
        exact += (exact > 0 ? 1.0 : -1.0) / (1 << 17);
        // Must come after `exact`, because time_in() reads frame.pts, which this line overwrites.
        frame.pts = time_in(tick);
    }
    if (settings.debug_ts) {
        av_log(nullptr, AV_LOG_INFO, "filter -> %s exact:%f time_base:%d/%d\n",
               stamp_text("pts", frame.pts, tick).c_str(), exact, tick.num, tick.den);
    }
    return exact;
}

void log_encoded(const OutputStream& ost, AVRational time_base)
{
    if (settings.debug_ts) {
        av_log(nullptr, AV_LOG_INFO, "encoder -> type:%s %s\n", media_type_name(ost.type()),
               packet_stamps_text(*ost.pkt, time_base).c_str());
    }
}

/// Returns the size of the packet that the encoder has delivered.
int pass_packet_on(OutputStream& ost)
{
    AVPacket& packet = *ost.pkt;
    // Read before the packet is handed on, so that the result does not depend on what
    // output_packet() leaves in it.
    const int size = packet.size;
    if (ost.type() == AVMEDIA_TYPE_VIDEO) {
        log_encoded(ost, ost.enc_ctx->time_base);
        // An encoder without delay answers at once, so the packet belongs to the frame just sent.
        // sync_opts still holds that frame's time, since encode_picture() advances it afterwards.
        if (packet.pts == AV_NOPTS_VALUE && !(ost.enc->capabilities & AV_CODEC_CAP_DELAY))
            packet.pts = ost.sync_opts;
    }
    av_packet_rescale_ts(&packet, ost.enc_ctx->time_base, ost.mux_timebase);
    log_encoded(ost, ost.mux_timebase);
    output_packet(ost, &packet);
    return size;
}

/// Asks the encoder for a packet, and keeps the statistics of a first pass. Returns 0 or an error code.
int receive_packet(OutputStream& ost, const char* task)
{
    const int result = avcodec_receive_packet(ost.enc_ctx.get(), ost.pkt.get());
    update_benchmark(task, media_type_name(ost.type()), ost.file.index, ost.index);
    // The end of the stream counts too, because the encoder may deliver its last statistics there.
    if ((result >= 0 || result == AVERROR_EOF) && ost.logfile && ost.enc_ctx->stats_out) {
        std::fputs(ost.enc_ctx->stats_out, ost.logfile.get());
        ost.enc_ctx->stats_out[0] = '\0'; // or the end would repeat the last line
    }
    return result;
}

/// Returns the size of the last packet that came out, or 0.
int encode_frame(OutputStream& ost, const AVFrame& frame)
{
    const AVRational tick = ost.enc_ctx->time_base;
    if (settings.debug_ts) {
        av_log(nullptr, AV_LOG_INFO, "encoder <- type:%s %s time_base:%d/%d\n", media_type_name(ost.type()),
               stamp_text("frame_pts", frame.pts, tick).c_str(), tick.num, tick.den);
    }
    ++ost.frames_encoded;
    update_benchmark();
    int last_size = 0;
    int result = avcodec_send_frame(ost.enc_ctx.get(), &frame);
    if (result >= 0) {
        // One frame may yield no packet, one or several. The loop runs until the encoder asks for
        // more input (EAGAIN); any other result here, even an end of stream, is fatal.
        while ((result = receive_packet(ost, "encode")) >= 0)
            last_size = pass_packet_on(ost);
        if (result == AVERROR(EAGAIN))
            return last_size;
    }
    fatal("%s encoding failed\n", ost.type() == AVMEDIA_TYPE_VIDEO ? "Video" : "Audio");
}

void encode_picture(OutputStream& ost, AVFrame& picture, bool is_repetition)
{
    // The picture gets the next free tick, not the time it came with; plan_video_frames() has
    // already been given that one.
    picture.pts = ost.sync_opts;
    picture.quality = ost.enc_ctx->global_quality;
    // NONE leaves the choice of picture type to the encoder.
    picture.pict_type = ost.forced_keyframes.forces(picture, is_repetition) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    const int size = encode_frame(ost, picture);
    av_frame_remove_side_data(&picture, AV_FRAME_DATA_A53_CC); // a repetition must not repeat the captions
    ++ost.sync_opts;
    ++ost.frame_number;
    // A size of 0 means that the encoder is still holding the picture back, so there is nothing to
    // report yet.
    if (size)
        write_video_stats(ost, size);
}

/// Null is the end of the stream.
void output_video_frame(OutputStream& ost, AVFrame* frame)
{
    // The encoder must be open before the next line, which converts the pts to its time base.
    init_output_stream_or_die(ost, frame);
    const auto plan = plan_video_frames(ost, frame, frame ? adjust_frame_pts_to_encoder_tb(ost, *frame) : 0);
    if (!plan)
        return;
    for (int64_t i = 0; i < plan->nb_frames; ++i) {
        // The first nb0_frames pictures repeat the previous frame, if there is one, and the rest
        // show the new one. With 3 and 1, the previous frame goes out once and the new one twice.
        // At the end of the stream there is no new frame, so the loop stops once the repeats are
        // used up.
        AVFrame* picture = i < plan->nb0_frames && ost.last_frame ? ost.last_frame.get() : frame;
        if (!picture || (ost.finished & MUXER_FINISHED) || !check_recording_time(ost))
            return;
        encode_picture(ost, *picture, i > 0);
    }
    // The clone holds its own reference, so it outlives the unref in reap_stream(). It is replaced
    // after the loop, which still needs the old one.
    ost.last_frame.reset(frame ? av_frame_clone(frame) : nullptr);
}

void output_audio_frame(OutputStream& ost, AVFrame& frame)
{
    if (!(ost.enc->capabilities & AV_CODEC_CAP_PARAM_CHANGE) &&
        ost.enc_ctx->ch_layout.nb_channels != frame.ch_layout.nb_channels) {
        return av_log(nullptr, AV_LOG_ERROR,
                      "Audio filter graph output is not normalized and encoder does not support parameter changes\n");
    }
    adjust_frame_pts_to_encoder_tb(ost, frame);
    // sync_opts is still the end of the previous frame here, so a frame that begins before the
    // limit goes out whole.
    if (!check_recording_time(ost))
        return;
    // Without a usable time, the frame joins on to the end of the one before.
    if (frame.pts == AV_NOPTS_VALUE || settings.audio_sync_method < 0)
        frame.pts = ost.sync_opts;
    // Keeps the end of this frame for the next: a pts of 1024 with 1024 samples gives 2048.
    ost.sync_opts = av_sat_add64(frame.pts, frame.nb_samples);
    ost.samples_encoded += frame.nb_samples;
    encode_frame(ost, frame);
}

void reap_stream(OutputStream& ost, bool flush)
{
    const bool video = ost.type() == AVMEDIA_TYPE_VIDEO;
    if (!video) // the sink must know the encoder's frame size before it is read
        init_output_stream_or_die(ost, nullptr);
    AVFrame* frame = ost.filtered_frame.get();
    int result = 0;
    // NO_REQUEST takes what the sink already holds and does not make the graph produce more.
    // Frames of a finished stream are still taken out, but dropped.
    while ((result = av_buffersink_get_frame_flags(ost.filter->filter, frame, AV_BUFFERSINK_FLAG_NO_REQUEST)) >= 0) {
        if (!ost.finished && video) {
            if (!ost.frame_aspect_ratio.num)
                ost.enc_ctx->sample_aspect_ratio = frame->sample_aspect_ratio;
            output_video_frame(ost, frame);
        } else if (!ost.finished) {
            output_audio_frame(ost, *frame);
        }
        av_frame_unref(frame);
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        av_log(nullptr, AV_LOG_WARNING, "Error in av_buffersink_get_frame_flags(): %s\n", error_text(result).c_str());
    // A null frame lets the video sync still put out repeats of the last picture.
    if (result == AVERROR_EOF && flush && video)
        output_video_frame(ost, nullptr);
}

/// Opens the encoder of a stream that never got a frame, so that its file can be written. False when nothing tells how.
bool open_unused_encoder(OutputStream& ost)
{
    av_log(nullptr, AV_LOG_WARNING, "Finishing stream %d:%d without any data written to it.\n", ost.file.index,
           ost.index);
    // The graph was never configured because some input had no frame to show its format. The
    // container's codec parameters stand in for it; if an input is still unknown after that, the
    // stream is given up.
    if (ost.filter && !ost.filter->graph.graph) {
        FilterGraph& graph = ost.filter->graph;
        for (const auto& input : graph.inputs) {
            if (input->format < 0)
                ifilter_parameters_from_codecpar(*input, *input->ist.st->codecpar);
        }
        if (!ifilter_has_all_input_formats(graph))
            return false;
        if (configure_filtergraph(graph) < 0)
            give_up("Error configuring filter graph\n");
        finish_output_stream(ost);
    }
    init_output_stream_or_die(ost, nullptr);
    return true;
}

void drain_encoder(OutputStream& ost)
{
    update_benchmark();
    int result = avcodec_send_frame(ost.enc_ctx.get(), nullptr);
    while (result >= 0 && (result = receive_packet(ost, "flush")) >= 0) {
        // After the muxer has finished, packets are still fetched but dropped, so that the encoder
        // can run to its end.
        if (!(ost.finished & MUXER_FINISHED))
            write_video_stats(ost, pass_packet_on(ost));
    }
    // Only AVERROR_EOF is a proper end. It also comes straight from the send if the encoder was
    // already draining.
    if (result != AVERROR_EOF)
        fatal("%s encoding failed: %s\n", media_type_name(ost.type()), error_text(result).c_str());
    output_packet(ost, nullptr);
}

void encode_subtitle(OutputStream& ost, const AVSubtitle& subtitle, uint32_t delay_ms)
{
    std::vector<uint8_t>& subtitle_out = ost.file.run.subtitle_out;
    subtitle_out.resize(subtitle_buffer_size + AV_INPUT_BUFFER_PADDING_SIZE);
    ++ost.frames_encoded;
    const int size = avcodec_encode_subtitle(ost.enc_ctx.get(), subtitle_out.data(), subtitle_buffer_size, &subtitle);
    if (size < 0)
        fatal("Subtitle encoding failed\n");
    AVPacket& packet = *ost.pkt;
    // The packet points into a buffer that the whole run shares and does not own it; the next
    // subtitle overwrites these bytes.
    packet.data = subtitle_out.data();
    packet.size = size;
    packet.dts = packet.pts = av_rescale_q(subtitle.pts, microseconds, ost.mux_timebase) +
                              av_rescale_q(delay_ms, milliseconds, ost.mux_timebase);
    packet.duration = av_rescale_q(subtitle.end_display_time, milliseconds, ost.mux_timebase);
    output_packet(ost, &packet);
}

} // namespace

void reap_filters(Run& run, bool flush)
{
    for (OutputStream* ost : run.output_streams) {
        // A graph that is not configured yet has no sink to read.
        if (ost->filter && ost->filter->graph.graph)
            reap_stream(*ost, flush);
    }
}

void output_subtitle(OutputStream& ost, const AVSubtitle& decoded)
{
    if (decoded.pts == AV_NOPTS_VALUE) {
        av_log(nullptr, AV_LOG_ERROR, "Subtitle packets must have a pts\n");
        if (settings.exit_on_error)
            exit_program(exit_failed);
        return;
    }
    AVSubtitle subtitle = decoded; // shares its rectangles; other outputs get the same one
    subtitle.pts -= or_zero(ost.file.start_time);
    // Subtitles have no running count, so the time is set here for the check that follows.
    ost.sync_opts = av_rescale_q(subtitle.pts, microseconds, ost.enc_ctx->time_base);
    if (!check_recording_time(ost))
        return;
    // Encoders want a subtitle that shows from its pts on.
    subtitle.pts += av_rescale_q(subtitle.start_display_time, milliseconds, microseconds);
    // The display times count from the pts, so both move with it: a start of 200 ms and an end of
    // 1200 become 0 and 1000, with the pts 200000 microseconds later.
    subtitle.end_display_time -= std::exchange(subtitle.start_display_time, 0);
    encode_subtitle(ost, subtitle, 0);
    if (ost.enc->id == AV_CODEC_ID_DVB_SUBTITLE) { // it stays until an empty one clears it
        subtitle.num_rects = 0;
        // The empty subtitle goes out with the same pts plus the display time as its delay, 1000
        // ms in the case above.
        encode_subtitle(ost, subtitle, subtitle.end_display_time);
    }
}

void flush_encoders(Run& run)
{
    for (OutputStream* ost : run.output_streams) {
        // The order of the tests matters: an unopened encoder is opened before its type is looked
        // at. Subtitle encoders are opened for their file's sake but not drained, since they hold
        // nothing back.
        if (ost->encoding_needed && (ost->initialized || open_unused_encoder(*ost)) && is_audio_or_video(ost->type()))
            drain_encoder(*ost);
    }
}

} // namespace transcli
