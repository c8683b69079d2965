/*
 * Reports how a transcode is getting on, at intervals and once at the end. Each report is built in
 * two forms side by side, a status line for people and key=value text for programs, by walking the
 * output streams and then adding the totals. Timing, the first-report flag and the quantiser
 * histogram are kept between calls. The last report skips the timing check, closes the progress
 * output and is followed by the final statistics, so it has to be the final call of a run.
 */
#include "transcli/progress.h"

#include "transcli/Run.h"
#include "transcli/Settings.h"
#include "transcli/files.h"
#include "transcli/statistics.h"
#include "transcli/text.h"

#include <algorithm>
#include <cmath>

namespace transcli {
namespace {

// Quantisers from 32 to 51 are counted but not shown.
constexpr int shown_quantisers = 32;

// These outlive a run.
int64_t last_report_time = -1;
// Stays true until a report has really been issued, not merely asked for.
bool first_report = true;
std::array<unsigned, 52> qp_histogram{};

/// One report in its two forms.
struct Report {
    bool is_last;
    double seconds; ///< since the transcode began
    std::string line = {};
    std::string script = {};

    void add(const std::string& key, const std::string& value) { script += key + "=" + value + "\n"; }
};

bool is_due(const Run& run, int64_t now)
{
    if (!settings.print_stats && !settings.progress_avio)
        return false;
    if (last_report_time == -1)
        last_report_time = now;
    // The first report waits for all output files to be dumped, not for the period. After that,
    // with a period of 500000, a call 700000 after the last report is due and one 300000 after it
    // is not.
    if (first_report ? run.nb_output_dumped < run.output_files.size() : now - last_report_time < settings.stats_period)
        return false;
    // Set to now rather than moved on by one period, so a long gap is not followed by a burst of
    // reports.
    last_report_time = now;
    return true;
}

std::string stream_key(const OutputStream& ost, const std::string& name)
{
    // File 0, stream 1 and name "q" give "stream_0_1_q".
    return format_text("stream_%d_%d_%s", ost.file.index, ost.index, name.c_str());
}

void add_histogram(Report& report, float quantiser)
{
    // Adds one count per report, not per frame. The range check keeps the index inside the array
    // and leaves out the -1 of a copied stream.
    if (const long index = std::lrint(quantiser); index >= 0 && size_t(index) < qp_histogram.size())
        ++qp_histogram[index];
    // One hexadecimal digit per quantiser, on a logarithmic scale: a count of 0 shows 0, and a
    // count of 7 shows log2(8) = 3. Adding 1 keeps the logarithm defined for an empty slot.
    for (int i = 0; i < shown_quantisers; ++i)
        report.line += format_text("%X", av_log2(qp_histogram[i] + 1));
}

/// Of the last picture; in the last report, of all.
void add_psnr(Report& report, const OutputStream& ost)
{
    const AVCodecContext& encoder = *ost.enc_ctx;
    const auto add = [&](char letter, const std::string& name, double value) {
        report.line += format_text("%c:%2.2f ", letter, value);
        report.add(stream_key(ost, "psnr_" + name), format_text("%2.2f", value));
    };
    // The final report uses the encoder's summed errors, so the pixel count must cover all frames
    // as well.
    const double pixels = double(encoder.width) * encoder.height * double(report.is_last ? ost.frame_number : 1);
    double all_errors = 0;
    double all_samples = 0;
    report.line += "PSNR=";
    for (int plane = 0; plane < 3; ++plane) {
        const double error = report.is_last ? double(encoder.error[plane]) : double(ost.error[plane]);
        // Each chroma plane counts as a quarter of luma, as in 4:2:0: 720x576 gives 414720 samples
        // for Y and 103680 each for U and V.
        const double samples = plane ? pixels / 4 : pixels;
        add("YUV"[plane], std::string(1, "yuv"[plane]), psnr(error, samples));
        all_errors += error;
        all_samples += samples;
    }
    // Computed from the summed errors and samples; it is not the average of the three plane
    // values.
    add('*', "all", psnr(all_errors, all_samples));
}

void add_video_stream(Report& report, const OutputStream& ost)
{
    // An empty line means that no video stream has been added yet. Later ones add only their
    // quantiser, so frame count, fps, histogram and PSNR describe the first video stream.
    const bool is_first = report.line.empty();
    // FF_QP2LAMBDA is 118, so a quality of 2360 shows as 20.0. A copied stream has no quantiser
    // and shows -1.
    const float quantiser = ost.stream_copy ? -1 : float(ost.quality) / FF_QP2LAMBDA;
    if (is_first) {
        // Held at 0 during the first second, which also avoids dividing by zero.
        const double fps = report.seconds > 1 ? double(ost.frame_number) / report.seconds : 0;
        // The limit is 9.95 because one decimal would round that up to 10.0: 9.94 shows as 9.9,
        // and 9.96 as 10.
        report.line = format_text("frame=%5" PRId64 " fps=%3.*f ", ost.frame_number, fps < 9.95 ? 1 : 0, fps);
        report.add("frame", std::to_string(ost.frame_number));
        report.add("fps", format_text("%.2f", fps));
    }
    report.line += format_text("q=%.1f ", quantiser);
    report.add(stream_key(ost, "q"), format_text("%.1f", quantiser));
    if (!is_first)
        return;
    if (report.is_last)
        report.line += "L";
    if (settings.qp_hist)
        add_histogram(report, quantiser);
    if ((ost.enc_ctx->flags & AV_CODEC_FLAG_PSNR) && (ost.pict_type != AV_PICTURE_TYPE_NONE || report.is_last))
        add_psnr(report, ost);
}

/// How far the outputs reach; no value before the first packet.
int64_t output_time(Run& run)
{
    // AV_NOPTS_VALUE is the smallest int64_t, so any real time wins the maximum. The result
    // follows the stream that is furthest ahead.
    int64_t time = AV_NOPTS_VALUE;
    for (const OutputStream* ost : run.output_streams) {
        if (ost->file.header_written)
            time = std::max(time, rescale_timestamp(av_stream_get_end_pts(ost->st), ost->st->time_base, microseconds));
    }
    if (!settings.copy_ts || time == AV_NOPTS_VALUE)
        return time;
    // With copied timestamps, the first time above 1 is kept in the run as the origin. If that is
    // 5000000, the report shows 0, and a later 8000000 shows as 3000000.
    if (run.copy_ts_first_pts == AV_NOPTS_VALUE && time > 1)
        run.copy_ts_first_pts = time;
    return av_sat_sub64(time, or_zero(run.copy_ts_first_pts));
}

/// "HH:MM:SS." followed by 2 or 6 digits.
std::string clock_text(int64_t time, int digits)
{
    // Must come first, as the absolute value of AV_NOPTS_VALUE does not fit in an int64_t.
    if (time == AV_NOPTS_VALUE)
        return "N/A";
    const int64_t seconds = std::abs(time) / AV_TIME_BASE;
    // Padded to six digits and then cut, not rounded: 1999999 with two digits gives 00:00:01.99.
    const std::string fraction = format_text("%06d", int(std::abs(time) % AV_TIME_BASE));
    return format_text("%s%02" PRId64 ":%02d:%02d.%.*s", time < 0 ? "-" : "", seconds / 3600, int(seconds / 60 % 60),
                       int(seconds % 60), digits, fraction.c_str());
}

void add_totals(Report& report, const Run& run, int64_t size, int64_t time)
{
    const std::string unknown = "N/A";
    const double duration = double(time) / AV_TIME_BASE;
    const std::string kilobytes = size < 0 ? unknown : format_text("%8.0fkB", double(size) / 1024);
    // 1048576 bytes over 2 seconds give 8388608 / 2 / 1000 = 4194.3 kbits/s. The test on time
    // rules out both an unknown time and a division by zero.
    const std::string bitrate =
        size < 0 || time <= 0 ? unknown : format_text("%6.1fkbits/s", double(size) * 8 / duration / 1000);
    const std::string speed =
        time < 0 || report.seconds <= 0 ? unknown : format_text("%4.3gx", duration / report.seconds);
    report.line += "size=" + kilobytes + " time=" + clock_text(time, 2) + " bitrate=" + bitrate;
    // The line mentions these only when one is nonzero; the script has both every time.
    if (run.nb_frames_dup || run.nb_frames_drop)
        report.line += format_text(" dup=%d drop=%d", run.nb_frames_dup, run.nb_frames_drop);
    report.line += " speed=" + speed;

    report.add("bitrate", bitrate);
    report.add("total_size", size < 0 ? unknown : std::to_string(size));
    for (const char* key : {"out_time_us", "out_time_ms"}) // readers expect microseconds under both
        report.add(key, time == AV_NOPTS_VALUE ? unknown : std::to_string(time));
    report.add("out_time", clock_text(time, 6));
    report.add("dup_frames", std::to_string(run.nb_frames_dup));
    report.add("drop_frames", std::to_string(run.nb_frames_drop));
    report.add("speed", speed);
    // Added last, so a reader can take this key as the end of one report.
    report.add("progress", report.is_last ? "end" : "continue");
}

void print_line(const Report& report)
{
    // '\r' lets the next report overwrite this one, and the spaces before it cover the tail of a
    // slightly longer line. The last report ends with a newline and so stays visible.
    const char end = report.is_last ? '\n' : '\r';
    // At a log level below info, av_log would drop the line, so a print_stats of exactly 1 writes
    // to stderr directly.
    if (settings.print_stats == 1 && av_log_get_level() < AV_LOG_INFO)
        std::fprintf(stderr, "%s    %c", report.line.c_str(), end);
    else
        av_log(nullptr, AV_LOG_INFO, "%s    %c", report.line.c_str(), end);
    std::fflush(stderr);
}

void write_script(const Report& report)
{
    avio_printf(settings.progress_avio.get(), "%s", report.script.c_str());
    // Flushed for every report, so that a reader gets it now and not when the buffer fills.
    avio_flush(settings.progress_avio.get());
    // Only the last report closes the output. A failure there is logged and does not stop the run.
    if (const int result = report.is_last ? close_io(settings.progress_avio) : 0; result < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Error closing progress log, loss of information possible: %s\n",
               error_text(result).c_str());
    }
}

int64_t size_of(const OutputFile& file)
{
    const int64_t size = avio_size(file.ctx->pb);
    // Outputs that cannot tell their size fall back to the current write position.
    return size > 0 ? size : avio_tell(file.ctx->pb);
}

} // namespace

void print_report(Run& run, bool is_last, int64_t timer_start, int64_t now)
{
    if (!is_last && !is_due(run, now))
        return;
    Report report{is_last, double(now - timer_start) / AV_TIME_BASE};
    for (const OutputStream* ost : run.output_streams) {
        if (ost->type() == AVMEDIA_TYPE_VIDEO)
            add_video_stream(report, *ost);
        // Changes the run's own counter, so a second final report would count these drops twice.
        // It must happen before add_totals, which prints the sum.
        if (is_last)
            run.nb_frames_drop += ost->last_dropped;
    }
    // Size and bitrate cover the first output file only, and at least one must exist.
    const int64_t total_size = size_of(*run.output_files.front());
    add_totals(report, run, total_size, output_time(run));

    // The last line is printed even with statistics turned off, though then it goes through av_log
    // and obeys the log level.
    if (settings.print_stats || is_last)
        print_line(report);
    if (settings.progress_avio)
        write_script(report);
    first_report = false;
    if (is_last)
        print_final_stats(run, total_size);
}

} // namespace transcli
