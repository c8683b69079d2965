/*
 * Moves each packet's timestamps through a fixed series of corrections, in stream ticks, while
 * jumps are measured in microseconds. The offset ts_offset belongs to the file, so a jump closed
 * on one stream also moves the later packets of the others. Expected times such as next_dts are
 * read here but not advanced, whereas last_ts, the pts range and the wrap state are updated here.
 */
#include "transcli/timestamps.h"

#include "transcli/InputFile.h"
#include "transcli/Settings.h"
#include "transcli/text.h"

#include <algorithm>
#include <cmath>

namespace transcli {
namespace {

/// A packet this far behind its predecessor counts as a jump, however small.
constexpr int64_t backward_tolerance = AV_TIME_BASE / 10;

/// Whether the format's timestamps may jump, as those of broadcasts do.
bool may_jump(const InputFile& file)
{
    return file.ctx->iformat->flags & AVFMT_TS_DISCONT;
}

bool exceeds(int64_t difference, float seconds)
{
    return std::abs(float(difference)) > seconds * AV_TIME_BASE;
}

/// The file's start time may be that of a stream that nobody uses.
void start_with_used_streams(InputFile& file)
{
    // The offset changes only if the used streams begin later than the file claims. With a file
    // start of 1.0 s and used streams from 1.4 s, it becomes -1.4 s and the first used packet
    // lands at zero.
    int64_t earliest = INT64_MAX;
    for (const auto& ist : file.streams) {
        if (ist->st->discard != AVDISCARD_ALL && ist->st->start_time != AV_NOPTS_VALUE)
            earliest = std::min(earliest, ist->to_microseconds(ist->st->start_time));
    }
    if (earliest == INT64_MAX || earliest <= file.ctx->start_time)
        return;
    av_log(file.ctx.get(), AV_LOG_VERBOSE, "Correcting start time by %" PRId64 "\n", earliest - file.ctx->start_time);
    file.ts_offset = -earliest;
}

/// The first packets of a stream may lie just before the wrap point of a short timestamp field.
void correct_start(InputStream& ist, AVPacket& packet)
{
    InputFile& file = ist.file;
    const int bits = ist.st->pts_wrap_bits;
    // The limit on the bits keeps the shift below within 64 bits.
    if (ist.wrap_correction_done || file.ctx->start_time == AV_NOPTS_VALUE || bits >= 63)
        return;
    // An offset other than the plain negated start time holds some further adjustment and must not
    // be replaced.
    if (ist.next_dts == AV_NOPTS_VALUE && file.ts_offset == -file.ctx->start_time && may_jump(file))
        start_with_used_streams(file);

    const int64_t period = int64_t(1) << bits;
    // Anything more than half a period after the start is taken for a time before it. With 33 bits
    // and a start of 0, a pts of 8589934000 becomes -592.
    const int64_t limit = av_sat_add64(ist.to_ticks(file.ctx->start_time), period / 2);
    // The check ends with the first packet that needs no correction. A missing timestamp is the
    // lowest integer, so it never exceeds the limit.
    ist.wrap_correction_done = true;
    for (int64_t* time : {&packet.pts, &packet.dts}) {
        if (*time > limit) {
            *time -= period;
            ist.wrap_correction_done = false;
        }
    }
}

void scale(AVPacket& packet, double factor)
{
    // Just below the 64-bit maximum, because converting a larger double to an integer is
    // undefined.
    constexpr double largest = 9e18;
    for (int64_t* time : {&packet.pts, &packet.dts}) {
        // A factor of 1 skips the trip through double, which would round very large values.
        if (*time != AV_NOPTS_VALUE && factor != 1)
            *time = int64_t(std::clamp(double(*time) * factor, -largest, largest));
    }
}

void close_jump(InputStream& ist, AVPacket& packet, int64_t jump)
{
    // The new offset serves the packets to come; this one already carries the old offset and is
    // shifted by itself. A jump of 5 s lowers both by 5 s.
    ist.file.ts_offset = av_sat_sub64(ist.file.ts_offset, jump);
    shift_timestamps(packet, ist.to_ticks(av_sat_sub64(0, jump)));
}

/// A stream's first packet is compared with the last one of any other stream.
void close_jump_between_streams(InputStream& ist, AVPacket& packet)
{
    const InputFile& file = ist.file;
    if (ist.next_dts != AV_NOPTS_VALUE || settings.copy_ts || !may_jump(file) || file.last_ts == AV_NOPTS_VALUE)
        return;
    // A stream with no expected dts of its own has nothing better to compare with than the file's
    // last dts.
    const int64_t jump = av_sat_sub64(ist.to_microseconds(packet.dts), file.last_ts);
    if (!exceeds(jump, settings.dts_delta_threshold))
        return;
    close_jump(ist, packet, jump);
    av_log(nullptr, AV_LOG_DEBUG, "Inter stream timestamp discontinuity %" PRId64 ", new offset= %" PRId64 "\n", jump,
           file.ts_offset);
}

bool has_wrapped(const InputStream& ist, const AVPacket& packet)
{
    const int bits = ist.st->pts_wrap_bits;
    if (!may_jump(ist.file) || bits >= 60)
        return false;
    const auto distance = [&](int64_t dts) {
        return std::abs(double(ist.to_microseconds(dts)) - double(ist.next_dts));
    };
    // It counts as a wrap if the dts one period later is over ten times closer to the expected
    // one. In a 33-bit field at 90 kHz the period is about 95443.7 s, so 0.1 s after an expected
    // 95443.7 s qualifies.
    return distance(av_sat_add64(packet.dts, int64_t(1) << bits)) < distance(packet.dts) / 10;
}

void drop_implausible_timestamps(const InputStream& ist, AVPacket& packet)
{
    // The pts and dts are judged separately, so one can survive without the other.
    const auto is_far_off = [&](int64_t time) {
        return time != AV_NOPTS_VALUE &&
               exceeds(av_sat_sub64(ist.to_microseconds(time), ist.next_dts), settings.dts_error_threshold);
    };
    if (is_far_off(packet.dts)) {
        av_log(nullptr, AV_LOG_WARNING, "DTS %" PRId64 ", next:%" PRId64 " st:%d invalid dropping\n", packet.dts,
               ist.next_dts, packet.stream_index);
        packet.dts = AV_NOPTS_VALUE;
    }
    if (is_far_off(packet.pts)) {
        av_log(nullptr, AV_LOG_WARNING, "PTS %" PRId64 ", next:%" PRId64 " invalid dropping st:%d\n", packet.pts,
               ist.next_dts, packet.stream_index);
        packet.pts = AV_NOPTS_VALUE;
    }
}

void close_jump_within_stream(InputStream& ist, AVPacket& packet)
{
    // When timestamps are copied, jumps stay as they are unless the field has wrapped.
    if (ist.next_dts == AV_NOPTS_VALUE || (settings.copy_ts && !has_wrapped(ist, packet)))
        return;
    if (!may_jump(ist.file))
        return drop_implausible_timestamps(ist, packet);
    const int64_t dts = ist.to_microseconds(packet.dts);
    const int64_t jump = av_sat_sub64(dts, ist.next_dts);
    // Going back is measured from the later of the stream's pts and dts: with both at 10 s, a dts
    // of 9.85 s is a jump and 9.95 s is not. Closing the jump puts the packet at next_dts.
    const bool went_back = av_sat_add64(dts, backward_tolerance) < std::max(ist.pts, ist.dts);
    if (!went_back && !exceeds(jump, settings.dts_delta_threshold))
        return;
    close_jump(ist, packet, jump);
    av_log(nullptr, AV_LOG_DEBUG,
           "timestamp discontinuity for stream #%d:%d (id=%d, type=%s): %" PRId64 ", new offset= %" PRId64 "\n",
           ist.file.index, ist.st->index, ist.st->id, media_type_name(ist.type()), jump, ist.file.ts_offset);
}

} // namespace

void correct_timestamps(InputStream& ist, AVPacket& packet)
{
    InputFile& file = ist.file;
    // Gaps are normal between subtitles or data packets, so jumps are sought only in audio and
    // video.
    const bool is_continuous = is_audio_or_video(ist.type()) && packet.dts != AV_NOPTS_VALUE;
    // This must precede the shift, since it compares raw times with the file's start and may
    // change the offset applied next.
    correct_start(ist, packet);
    shift_timestamps(packet, ist.to_ticks(file.ts_offset));
    scale(packet, ist.ts_scale);
    if (is_continuous)
        close_jump_between_streams(ist, packet);

    // Earlier loop passes are added before the pts range is noted, so the range covers them as
    // well.
    shift_timestamps(packet, av_rescale_q(file.duration, file.time_base, ist.st->time_base));
    if (packet.pts != AV_NOPTS_VALUE) {
        ist.max_pts = std::max(ist.max_pts, packet.pts);
        ist.min_pts = std::min(ist.min_pts, packet.pts);
    }
    if (is_continuous)
        close_jump_within_stream(ist, packet);
    // Taken after all corrections, as the reference for a stream that has yet to begin. A dts
    // dropped above leaves the old reference in place.
    if (packet.dts != AV_NOPTS_VALUE)
        file.last_ts = ist.to_microseconds(packet.dts);
}

} // namespace transcli
