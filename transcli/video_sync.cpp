/*
 * Decides how often pictures are shown so that a video output keeps its frame rate or timing.
 * Times are in encoder ticks, and sync_opts is the next output position with which each picture is
 * compared. A plan holds the total number of showings and, within it, nb0_frames, those that
 * repeat the previous picture before the new one appears. Plans are then limited, remembered for
 * the end of the stream and counted as drops or duplicates.
 */
#include "transcli/video_sync.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"

#include <algorithm>
#include <cmath>

namespace transcli {
namespace {

/// How many ticks a picture may be off before it is dropped or repeated.
constexpr double cfr_tolerance = 1.1;
constexpr double vfr_tolerance = 0.6;
/// Turns -dts_error_threshold, in seconds, into a number of frames.
constexpr float assumed_frame_rate = 30;

int64_t nearest(double value)
{
    // Clamping keeps the rounded value within 64 bits.
    constexpr double largest = 9e18;
    return std::llrint(std::clamp(value, -largest, largest));
}

VideoSync sync_method(const OutputStream& ost)
{
    // An explicit choice wins; otherwise the container's abilities decide, and formats without
    // variable frame rates get a constant one.
    if (settings.video_sync_method != VideoSync::automatic)
        return settings.video_sync_method;
    const OutputFile& file = ost.file;
    if (file.format_is("avi"))
        return VideoSync::vfr;
    if (file.format_has(AVFMT_VARIABLE_FPS))
        return file.format_has(AVFMT_NOTIMESTAMPS) ? VideoSync::passthrough : VideoSync::vfr;
    // With no other stream to stay in step with, nothing needs to fill the time before the first picture.
    const InputFile* input = ost.source ? &ost.source->file : nullptr;
    const bool stands_alone = input && input->ctx->nb_streams == 1 && input->input_ts_offset == 0;
    return stands_alone || settings.copy_ts ? VideoSync::vscfr : VideoSync::cfr;
}

/// In encoder ticks.
double picture_duration(const OutputStream& ost, const AVFrame& picture)
{
    const InputStream* ist = ost.source;
    const double tick = av_q2d(ost.enc_ctx->time_base);
    // Filters leave a picture's own duration as it was, so it counts only where there are none.
    if (ist && !ost.filters && !ost.filters_script && filtergraph_is_simple(*ost.file.run.filtergraphs.front())) {
        // A packet of 3600 ticks at 1/90000 lasts 0.04 s, which is 1 tick of 1/25. A result of 0
        // says nothing, so the frame rate is used instead.
        if (const int64_t ticks = nearest(double(picture.pkt_duration) * av_q2d(ist->st->time_base) / tick); ticks > 0)
            return double(ticks);
    }
    const AVRational rate = av_buffersink_get_frame_rate(ost.filter->filter);
    // A rate of 25 with ticks of 1/50 s gives 2 ticks; an unknown rate gives 0.
    const double duration = rate.num > 0 && rate.den > 0 ? 1 / (av_q2d(rate) * tick) : 0;
    if (ist && ist->st->start_time != AV_NOPTS_VALUE && ist->first_dts != AV_NOPTS_VALUE && ost.frame_rate.num)
        return std::min(duration, 1 / (av_q2d(ost.frame_rate) * tick));
    return duration;
}

/// `begin` and `end` are the picture's, counted from the next output position.
FramePlan plan_constant_rate(const OutputStream& ost, double begin, double end)
{
    const float threshold = settings.frame_drop_threshold;
    // The picture ends too far before the output position to be shown. A drop threshold other than
    // 0 moves that limit, but spares the first frame.
    if (end < -cfr_tolerance || (threshold != 0 && end < threshold && ost.frame_number))
        return {0, 0};
    if (end <= cfr_tolerance)
        return {1, 0};
    // For a picture from 2 to 3 ticks ahead the plan is {3, 1}: the previous picture fills one
    // position and the new one takes two. From 0 to 2 it is {2, 0}.
    return {nearest(float(end)), begin > cfr_tolerance ? nearest(float(begin - vfr_tolerance)) : 0};
}

FramePlan plan_for_picture(OutputStream& ost, double time, double duration)
{
    const VideoSync method = sync_method(ost);
    ost.is_cfr = method == VideoSync::cfr || method == VideoSync::vscfr;
    if (method == VideoSync::passthrough || method == VideoSync::drop) {
        // These methods follow the picture's own time, so nothing is compared or filled.
        ost.sync_opts = nearest(time);
        return {};
    }

    double begin = time - double(ost.sync_opts);
    const double end = begin + duration;
    if (begin < 0 && end > 0) {
        if (begin < -vfr_tolerance)
            av_log(nullptr, AV_LOG_VERBOSE, "Past duration %f too large\n", -begin);
        else
            av_log(nullptr, AV_LOG_DEBUG, "Clipping frame in rate conversion by %f\n", -begin);
        // A late picture that still reaches past the position is moved up to it. At position 10, a
        // picture at 9.7 lasting 1 tick has begin -0.3 and end 0.7; begin becomes 0, but end stays
        // 0.7 so that the delay still counts.
        time = double(ost.sync_opts);
        begin = 0;
    }
    if (method == VideoSync::vfr) {
        // A picture that hardly reaches past the position is shown without moving it, and one that
        // ends 0.6 or more before it is dropped.
        if (end > vfr_tolerance)
            ost.sync_opts = nearest(time);
        return {end <= -vfr_tolerance ? 0 : 1, 0};
    }
    if (method == VideoSync::vscfr && ost.frame_number == 0 && begin >= 0.5) {
        av_log(nullptr, AV_LOG_DEBUG, "Not duplicating %" PRId64 " initial frames\n", nearest(begin));
        // The output starts at the first picture: if that lies 50 ticks ahead, the position jumps
        // there and no filling is planned.
        ost.sync_opts = nearest(time);
        return plan_constant_rate(ost, 0, duration);
    }
    return plan_constant_rate(ost, begin, end);
}

/// The last picture is repeated about as often as those before it.
FramePlan plan_for_end(const OutputStream& ost)
{
    // The median of the last three counts ignores a single outlier: 0, 9 and 1 give 1. There is no
    // new picture, so all showings are repeats.
    auto counts = ost.last_nb0_frames;
    std::sort(counts.begin(), counts.end());
    return {counts[1], counts[1]};
}

/// False when the plan repeats more pictures than can be meant.
bool count_drops_and_duplicates(const OutputStream& ost, const FramePlan& plan)
{
    Run& run = ost.file.run;
    // The previous picture had no showing of its own and gets none now either, so it is lost.
    if (plan.nb0_frames == 0 && ost.last_dropped) {
        ++run.nb_frames_drop;
        av_log(nullptr, AV_LOG_VERBOSE, "*** dropping frame %" PRId64 " from stream %d at ts %" PRId64 "\n",
               ost.frame_number, ost.index, ost.last_frame ? ost.last_frame->pts : AV_NOPTS_VALUE);
    }
    // First showings are not duplicates. A plan of {3, 1} has 2 duplicates, or 1 if the previous
    // picture had not been shown before.
    const int first_showings = int(plan.nb0_frames && ost.last_dropped) + int(plan.nb_frames > plan.nb0_frames);
    if (plan.nb_frames <= first_showings)
        return true;
    // A threshold of 10 seconds allows up to 300 showings.
    if (float(plan.nb_frames) > settings.dts_error_threshold * assumed_frame_rate) {
        av_log(nullptr, AV_LOG_ERROR, "%" PRId64 " frame duplication too large, skipping\n", plan.nb_frames - 1);
        ++run.nb_frames_drop;
        return false;
    }
    run.nb_frames_dup += int(plan.nb_frames - first_showings);
    av_log(nullptr, AV_LOG_VERBOSE, "*** %" PRId64 " dup!\n", plan.nb_frames - 1);
    if (run.nb_frames_dup > run.dup_warning) {
        av_log(nullptr, AV_LOG_WARNING, "More than %" PRId64 " frames duplicated\n", run.dup_warning);
        // Raising the limit tenfold keeps the warnings rare: after one at 100 the next comes
        // beyond 1000.
        run.dup_warning *= 10;
    }
    return true;
}

} // namespace

std::optional<FramePlan> plan_video_frames(OutputStream& ost, const AVFrame* picture, double time)
{
    FramePlan plan = picture ? plan_for_picture(ost, time, picture_duration(ost, *picture)) : plan_for_end(ost);
    // The frame limit of the stream cuts the total first, and the repeats must then fit within
    // that total.
    plan.nb_frames = std::min(plan.nb_frames, ost.max_frames - ost.frame_number);
    plan.nb0_frames = std::min(plan.nb0_frames, plan.nb_frames);
    // The newest count goes in front and the oldest falls out, even if the plan is refused below.
    ost.last_nb0_frames = {plan.nb0_frames, ost.last_nb0_frames[0], ost.last_nb0_frames[1]};
    if (!count_drops_and_duplicates(ost, plan))
        return std::nullopt;
    // If all showings went to the previous picture, or there were none, the new one is still
    // unseen. The next plan may show it as its previous picture, or count it as dropped.
    ost.last_dropped = picture && plan.nb_frames == plan.nb0_frames;
    return plan;
}

} // namespace transcli
