/*
 * Takes the packets of an input stream through its decoder to filter graphs and subtitle encoders,
 * and hands them to the outputs that copy. process_input_packet settles the stream's times,
 * repeats decode_step until no further frame comes, and then serves the copying outputs;
 * drain_input_stream takes one such step per call once the input has ended. The running times are
 * in microseconds: decode_step makes the predictions next_pts and next_dts current, and a packet's
 * own dts corrects them. init_input_stream has to open the decoder before packets are decoded.
 */
#include "transcli/decoding.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/benchmark.h"
#include "transcli/codec_options.h"
#include "transcli/encoding.h"
#include "transcli/errors.h"
#include "transcli/filter_input.h"
#include "transcli/muxing.h"
#include "transcli/sub2video.h"
#include "transcli/text.h"

namespace transcli {
namespace {

/// The results of a decoding step that are no error.
constexpr int nothing_decoded = 0;
constexpr int decoded = 1;

/// Moves a time on; damaged files have times that would overflow.
void advance(int64_t& time, int64_t by)
{
    time = av_sat_add64(time, by);
}

bool check_output_constraints(const InputStream& ist, const OutputStream& ost)
{
    return ost.source == &ist && !ost.finished &&
           (ost.file.start_time == AV_NOPTS_VALUE || ist.pts >= ost.file.start_time);
}

// Feeds the error rate that decides the exit code. Needing more input and reaching the end count
// neither as success nor as failure.
void check_decode_result(const InputStream& ist, int result)
{
    auto& count = ist.file.run.decode_error_stat;
    if (result == decoded)
        ++count.decoded;
    if (result >= 0 || result == AVERROR_EOF)
        return;
    ++count.failed;
    av_log(nullptr, AV_LOG_ERROR, "Error while decoding stream #%d:%d: %s\n", ist.file.index, ist.st->index,
           error_text(result).c_str());
    if (settings.exit_on_error)
        exit_program(exit_failed);
}

/// Sends the packet, if any (an empty one starts draining), and asks for a frame.
int decode_packet(InputStream& ist, const AVPacket* packet)
{
    AVCodecContext* decoder = ist.dec_ctx.get();
    const AVFrame& frame = *ist.decoded_frame;
    update_benchmark();
    int result = packet ? avcodec_send_packet(decoder, packet) : 0;
    // AVERROR_EOF from sending means that draining has already begun; frames may still be inside,
    // so the receive call decides.
    if (result >= 0 || result == AVERROR_EOF) {
        result = avcodec_receive_frame(decoder, ist.decoded_frame.get());
        result = result >= 0 ? decoded : result == AVERROR(EAGAIN) ? nothing_decoded : result;
    }
    update_benchmark("decode", media_type_name(ist.type()), ist.file.index, ist.st->index);

    // decode_audio divides by the sample rate, so a rate of 0 has to become an error here.
    if (result >= 0 && ist.type() == AVMEDIA_TYPE_AUDIO && decoder->sample_rate <= 0) {
        av_log(decoder, AV_LOG_ERROR, "Sample rate %d invalid\n", decoder->sample_rate);
        result = AVERROR_INVALIDDATA;
    }
    check_decode_result(ist, result);
    if (result == decoded) {
        ++ist.frames_decoded;
        if (frame.decode_error_flags || (frame.flags & AV_FRAME_FLAG_CORRUPT))
            report_corruption(ist, "decoded frame");
    }
    return result;
}

int decode_audio(InputStream& ist, const AVPacket* packet)
{
    const int result = decode_packet(ist, packet);
    if (result != decoded)
        return result;
    AVFrame& frame = *ist.decoded_frame;
    const AVRational sample{1, ist.dec_ctx->sample_rate};
    // For example, 1024 samples at 48000 Hz last 1000000 * 1024 / 48000 = 21333 microseconds.
    const int64_t duration = int64_t(AV_TIME_BASE) * frame.nb_samples / sample.den;
    ist.samples_decoded += frame.nb_samples;
    ist.nb_samples = frame.nb_samples;
    advance(ist.next_pts, duration);
    advance(ist.next_dts, duration);

    AVRational time_base = ist.st->time_base;
    // Only the first frame of a packet can borrow its pts, as later steps pass no packet. Those
    // fall back on the predicted dts, which is in microseconds, so the time base changes with it.
    if (frame.pts == AV_NOPTS_VALUE && packet)
        frame.pts = packet->pts;
    if (frame.pts == AV_NOPTS_VALUE) {
        frame.pts = ist.dts;
        time_base = microseconds;
    }
    // Converts to a time base of one sample. The remembered last value keeps rounding in a coarse
    // stream time base from opening gaps between consecutive frames.
    if (frame.pts != AV_NOPTS_VALUE)
        frame.pts =
            av_rescale_delta(time_base, frame.pts, sample, frame.nb_samples, &ist.filter_in_rescale_delta_last, sample);
    send_frame_to_filters(ist, frame);
    return decoded;
}

/// How long the picture in a packet lasts, by the packet or else by the decoder's frame rate; 0 when unknown.
int64_t picture_duration(const InputStream& ist, const AVPacket* packet)
{
    if (packet && packet->duration)
        return ist.to_microseconds(packet->duration);
    const AVCodecContext& decoder = *ist.dec_ctx;
    if (!decoder.framerate.num || !decoder.ticks_per_frame)
        return 0;
    const AVCodecParserContext* parser = av_stream_get_parser(ist.st);
    // A tick is the frame period divided by ticks_per_frame. At 25 fps with 2 ticks per frame, a
    // repeat_pict of 1 gives 2 ticks, thus 1000000 * 1 * 2 / 25 / 2 = 40000 microseconds; a
    // repeat_pict of 0 gives 20000.
    const int ticks = parser ? parser->repeat_pict + 1 : decoder.ticks_per_frame;
    return int64_t(AV_TIME_BASE) * decoder.framerate.den * ticks / decoder.framerate.num / decoder.ticks_per_frame;
}

// A decoder may learn of reordering only while decoding. For H.264 the larger delay is written
// back to the stream's parameters; for other codecs it is merely logged.
void follow_decoder_delay(const InputStream& ist)
{
    AVCodecContext* decoder = ist.dec_ctx.get();
    int& delay = ist.st->codecpar->video_delay;
    if (decoder->has_b_frames <= delay)
        return;
    if (decoder->codec_id == AV_CODEC_ID_H264)
        delay = decoder->has_b_frames;
    else
        av_log(decoder, AV_LOG_WARNING, "video_delay is larger in decoder than demuxer %d > %d.\n",
               decoder->has_b_frames, delay);
}

// Picks the picture's time: a running count when the stream has a set frame rate, else the
// decoder's best guess, else the oldest dts that decode_video queued while draining. With none of
// these the frame's pts stays as it is.
void time_picture(InputStream& ist, AVFrame& frame)
{
    int64_t time = ist.framerate.num ? ist.cfr_next_pts++ : frame.best_effort_timestamp;
    if (time == AV_NOPTS_VALUE && !ist.dts_buffer.empty()) {
        time = ist.dts_buffer.front();
        ist.dts_buffer.pop_front();
    }
    if (time != AV_NOPTS_VALUE)
        frame.pts = time;
    if (ist.to_microseconds(time) != AV_NOPTS_VALUE)
        ist.next_pts = ist.pts = ist.to_microseconds(time);
    if (settings.debug_ts) {
        const AVRational base = ist.st->time_base;
        av_log(nullptr, AV_LOG_INFO,
               "decoder -> ist_index:%d type:video %s %s keyframe:%d frame_type:%d time_base:%d/%d\n", ist.st->index,
               stamp_text("frame_pts", frame.pts, base).c_str(), stamp_text("best_effort_ts", time, base).c_str(),
               frame.key_frame, frame.pict_type, base.num, base.den);
    }
}

/// Returns the picture's own duration in the stream's time base.
int64_t pass_picture_on(InputStream& ist)
{
    AVFrame& frame = *ist.decoded_frame;
    const AVCodecContext& decoder = *ist.dec_ctx;
    if (frame.width != decoder.width || frame.height != decoder.height || frame.format != decoder.pix_fmt) {
        av_log(nullptr, AV_LOG_DEBUG, "Frame parameters mismatch context %d,%d,%d != %d,%d,%d\n", frame.width,
               frame.height, frame.format, decoder.width, decoder.height, decoder.pix_fmt);
    }
    if (ist.top_field_first >= 0)
        frame.top_field_first = ist.top_field_first;
    if (frame.format == ist.hwaccel_pix_fmt)
        hwaccel_retrieve_data(ist, &frame);
    time_picture(ist, frame);
    if (ist.st->sample_aspect_ratio.num)
        frame.sample_aspect_ratio = ist.st->sample_aspect_ratio;
    const int64_t duration = frame.pkt_duration;
    send_frame_to_filters(ist, frame);
    return duration;
}

/// `input` is the packet being worked on, null while draining; `to_send` is null once the decoder has it.
int decode_video(InputStream& ist, const AVPacket* input, AVPacket* to_send)
{
    if (to_send)
        to_send->dts = ist.to_ticks(ist.dts);
    // While draining, each step queues one dts, from which time_picture serves pictures that come
    // without a time.
    if (!input)
        ist.dts_buffer.push_back(ist.to_ticks(ist.dts));
    const bool is_blank = input && input->size == 0; // it would start draining
    const int result = is_blank ? nothing_decoded : decode_packet(ist, to_send);
    follow_decoder_delay(ist);
    const int64_t own_duration = result == decoded ? pass_picture_on(ist) : 0;
    // The step that sends the packet moves the dts on even if no picture came out. A follow-up
    // step without a picture must not, or the same packet would be counted once too often.
    if (!to_send && result != decoded)
        return result;

    const int64_t duration = picture_duration(ist, input);
    // An unknown duration makes the prediction unknown too; follow_packet_time then starts again
    // from ist.dts or the next packet's dts.
    ist.next_dts = ist.dts != AV_NOPTS_VALUE && duration ? av_sat_add64(ist.next_dts, duration) : AV_NOPTS_VALUE;
    if (result == decoded)
        advance(ist.next_pts, own_duration > 0 ? ist.to_microseconds(own_duration) : duration);
    return result;
}

/// Holds `next` back and gives its predecessor, ended no later than `next` begins; null when there is none to show.
Subtitle exchange_held_subtitle(InputStream& ist, Subtitle next)
{
    Subtitle held = std::exchange(ist.prev_sub, std::move(next));
    if (!held)
        return nullptr;
    // Display times are milliseconds after the pts. A subtitle at 1000000 microseconds that should
    // last 5000 ms, followed by one at 3000000, gets an end of 2000 and is cut to that.
    const int end = av_clipl_int32(av_rescale(av_sat_sub64(ist.prev_sub->pts, held->pts), 1000, AV_TIME_BASE));
    if (uint32_t(end) < held->end_display_time) {
        av_log(ist.dec_ctx.get(), AV_LOG_DEBUG, "Subtitle duration reduced from %d to %d%s\n",
               int(held->end_display_time), end, end <= 0 ? ", dropping it" : "");
        held->end_display_time = end;
    }
    // When both begin at the same time, or the new one begins earlier, the end is 0 or less and
    // the held subtitle is dropped.
    return end > 0 ? std::move(held) : nullptr;
}

void pass_subtitle_on(InputStream& ist, Subtitle subtitle)
{
    sub2video_update(ist, INT64_MIN, subtitle.get());
    if (subtitle->num_rects) {
        ++ist.frames_decoded;
        for (OutputStream* ost : ist.file.run.output_streams) {
            if (check_output_constraints(ist, *ost) && ost->encoding_needed && ost->type() == AVMEDIA_TYPE_SUBTITLE)
                output_subtitle(*ost, *subtitle);
        }
    }
    // There are graphs but no sub2video frame yet, so the subtitle is kept in the queue. This has
    // to come last, as the move leaves the pointer empty.
    if (!ist.sub2video.frame && !ist.filters.empty())
        ist.sub2video.sub_queue.push_back(std::move(subtitle));
}

// A subtitle that is only held back still counts as decoded, so process_input_packet takes another
// step; that one has no packet to send, does nothing and ends the loop.
int transcode_subtitles(InputStream& ist, AVPacket* packet)
{
    Subtitle subtitle(new AVSubtitle{});
    int got_subtitle = 0;
    const int status = avcodec_decode_subtitle2(ist.dec_ctx.get(), subtitle.get(), &got_subtitle, packet);
    const int result = status < 0 ? status : got_subtitle ? decoded : nothing_decoded;
    check_decode_result(ist, result);
    if (result == decoded && ist.fix_sub_duration)
        subtitle = exchange_held_subtitle(ist, std::move(subtitle));
    if (result == decoded && subtitle)
        pass_subtitle_on(ist, std::move(subtitle));
    return result;
}

/// Decodes as far as the next frame. Returns `decoded`, `nothing_decoded` or an error code.
int decode_step(InputStream& ist, const AVPacket* input, AVPacket* to_send)
{
    ist.pts = ist.next_pts;
    ist.dts = ist.next_dts;
    int result = nothing_decoded;
    try {
        if (ist.type() == AVMEDIA_TYPE_AUDIO)
            result = decode_audio(ist, to_send);
        else if (ist.type() == AVMEDIA_TYPE_VIDEO)
            result = decode_video(ist, input, to_send);
        else if (to_send)
            result = transcode_subtitles(ist, to_send);
    } catch (const AvError&) {
        // Failures of the decoder are returned as codes. An exception comes from handling its
        // output, as in the graphs or encoders, and ends the run.
        fatal("Error while processing the decoded data for stream #%d:%d\n", ist.file.index, ist.st->index);
    }
    // Leaves the stream's packet empty for the next reference. drain_input_stream depends on this
    // too, since an empty packet is what makes a decoder start draining.
    av_packet_unref(ist.pkt.get());
    ist.got_output |= result == decoded;
    return result;
}

/// Brings the stream's running times up to the packet, or keeps the predicted ones where it has none.
void follow_packet_time(InputStream& ist, const AVPacket* packet)
{
    if (!std::exchange(ist.saw_first_ts, true)) {
        const AVRational rate = ist.st->avg_frame_rate;
        // Starts early by the reordering delay: with has_b_frames at 2 and 25 fps, the first dts
        // is -2 * 1000000 / 25 = -80000 microseconds.
        ist.dts = rate.num ? int64_t(-double(ist.dec_ctx->has_b_frames) * AV_TIME_BASE / av_q2d(rate)) : 0;
        if (packet && packet->pts != AV_NOPTS_VALUE && !ist.decoding_needed) {
            advance(ist.dts, ist.to_microseconds(packet->pts));
            ist.pts = ist.dts;
        }
    }
    if (ist.next_dts == AV_NOPTS_VALUE)
        ist.next_dts = ist.dts;
    if (ist.next_pts == AV_NOPTS_VALUE)
        ist.next_pts = ist.pts;
    if (!packet || packet->dts == AV_NOPTS_VALUE)
        return;
    ist.next_dts = ist.dts = ist.to_microseconds(packet->dts);
    // For decoded video the dts is no display time, as pictures may be reordered; its pts comes
    // from time_picture.
    if (ist.type() != AVMEDIA_TYPE_VIDEO || !ist.decoding_needed)
        ist.next_pts = ist.pts = ist.dts;
}

void predict_without_decoding(InputStream& ist, const AVPacket& packet)
{
    const AVCodecContext& codec = *ist.dec_ctx;
    ist.pts = ist.dts = ist.next_dts;
    if (ist.type() == AVMEDIA_TYPE_AUDIO) {
        // For example, a frame_size of 1152 at 44100 Hz moves the time on by 26122 microseconds.
        advance(ist.next_dts, codec.sample_rate ? int64_t(AV_TIME_BASE) * codec.frame_size / codec.sample_rate
                                                : ist.to_microseconds(packet.duration));
    } else if (ist.type() == AVMEDIA_TYPE_VIDEO && ist.framerate.num) {
        const AVRational period = av_inv_q(ist.framerate);
        // Counting in whole frames keeps rounding errors from adding up: at 25 fps, 80000
        // microseconds is frame 2, one more is frame 3, and that is 120000.
        ist.next_dts = av_rescale_q(av_rescale_q(ist.next_dts, microseconds, period) + 1, period, microseconds);
    } else if (ist.type() == AVMEDIA_TYPE_VIDEO) {
        advance(ist.next_dts, picture_duration(ist, &packet));
    }
    ist.next_pts = ist.next_dts;
}

void copy_to_outputs(InputStream& ist, const AVPacket* packet)
{
    for (OutputStream* ost : ist.file.run.output_streams) {
        if (!ost->encoding_needed && check_output_constraints(ist, *ost))
            streamcopy_packet(ist, *ost, packet);
    }
}

} // namespace

void init_input_stream(InputStream& ist)
{
    if (!ist.decoding_needed)
        return;
    AVCodecContext* decoder = ist.dec_ctx.get();
    const std::string name = format_text("input stream #%d:%d", ist.file.index, ist.st->index);
    if (!ist.dec) {
        throw AvError{AVERROR(EINVAL), format_text("Decoder (codec %s) not found for %s",
                                                   avcodec_get_name(decoder->codec_id), name.c_str())};
    }
    decoder->opaque = &ist;
    decoder->get_format = get_format;
    decoder->pkt_timebase = ist.st->time_base;
    if (decoder->codec_id == AV_CODEC_ID_DVB_SUBTITLE && (ist.decoding_needed & DECODING_FOR_OUTPUT)) {
        ist.decoder_opts.set_default("compute_edt", "1");
        if (ist.decoding_needed & DECODING_FOR_FILTER) {
            av_log(nullptr, AV_LOG_WARNING,
                   "Warning using DVB subtitles for filtering and output at the same time is not fully supported, also "
                   "see -compute_edt [0|1]\n");
        }
    }
    ist.decoder_opts.set_default("threads", "auto");
    if (ist.st->disposition & AV_DISPOSITION_ATTACHED_PIC) // threads would hold its one picture back
        ist.decoder_opts.set("threads", "1");

    if (const int result = result_of([&] { hw_device_setup_for_decode(ist); }); result < 0)
        throw AvError{result, "Device setup failed for decoder on " + name + " : " + error_text(result)};
    // avcodec_open2 takes the options it knows out of the dictionary and leaves the rest for
    // assert_avoptions, so the defaults have to be set before this call.
    const int result = avcodec_open2(decoder, ist.dec, ist.decoder_opts.address());
    if (result == AVERROR_EXPERIMENTAL)
        exit_program(exit_failed);
    if (result < 0)
        throw AvError{result, "Error while opening decoder for " + name + " : " + error_text(result)};
    assert_avoptions(ist.decoder_opts);
}

void process_input_packet(InputStream& ist, const AVPacket& packet)
{
    follow_packet_time(ist, &packet);
    if (ist.decoding_needed) {
        // The stream takes its own reference, because decode_video rewrites the dts and
        // decode_step releases the packet, while the caller's is still needed for the copying
        // outputs.
        check(av_packet_ref(ist.pkt.get(), &packet));
        // The packet is sent once and later rounds only fetch. One that holds two video frames
        // takes three rounds, the last returning nothing_decoded.
        for (AVPacket* to_send = ist.pkt.get(); decode_step(ist, &packet, to_send) == decoded;)
            to_send = nullptr;
    } else {
        predict_without_decoding(ist, packet);
    }
    // Comes last, since check_output_constraints compares the output's start time with the pts
    // that the steps above have set.
    copy_to_outputs(ist, &packet);
}

bool drain_input_stream(InputStream& ist, AfterDraining next)
{
    follow_packet_time(ist, nullptr);
    // A stream that is not decoded has nothing to drain and is finished at the first call.
    const int result = ist.decoding_needed ? decode_step(ist, nullptr, ist.pkt.get()) : AVERROR_EOF;
    const bool is_subtitle = ist.type() == AVMEDIA_TYPE_SUBTITLE;
    // Subtitles get a single pass, whatever their decoder returns. For the other types an error
    // that is not the end leaves the stream undrained, and the function returns true.
    const bool drained = result == AVERROR_EOF || is_subtitle;
    // On a restart the graphs must not hear of an end, as the next loop of the input sends them
    // more frames.
    if (drained && next == AfterDraining::end) {
        if (is_subtitle)
            sub2video_flush(ist);
        if (result_of([&] { send_filter_eof(ist); }) < 0)
            fatal("Error marking filters as finished\n");
        copy_to_outputs(ist, nullptr);
    }
    return !drained;
}

void report_corruption(const InputStream& ist, const char* what)
{
    av_log(nullptr, settings.exit_on_error ? AV_LOG_FATAL : AV_LOG_WARNING, "%s: corrupt %s in stream %d\n",
           ist.file.ctx->url, what, ist.st->index);
    if (settings.exit_on_error)
        exit_program(exit_failed);
}

} // namespace transcli
