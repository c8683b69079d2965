/*
 * Turns the option's text into either a sorted list of timestamps or a compiled expression, then
 * answers for one picture after another whether it must be a key frame. prepare comes first, since
 * it sets the time base in which both the list and the elapsed seconds are measured. The answers
 * rest on state that moves with the calls: the next list entry, the first timestamp and the
 * expression's counters.
 */
#include "transcli/ForcedKeyFrames.h"

#include "transcli/command_line.h"
#include "transcli/errors.h"
#include "transcli/text.h"

#include <algorithm>
#include <cmath>

namespace transcli {

void ForcedKeyFrames::prepare(const AVFormatContext& muxer, AVRational time_base)
{
    m_time_base = time_base;
    std::string formula = m_text;
    if (strip_prefix(formula, "expr:")) {
        static const char* const names[] = {"n", "n_forced", "prev_forced_n", "prev_forced_t", "t", nullptr};
        // The expression finds its values by position, so these names must keep the order of the
        // Constant enum.
        const int result =
            av_expr_parse(Out(m_expression), formula.c_str(), names, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
        if (result < 0)
            raise_error(result, "Invalid force_key_frames expression '%s'\n", formula.c_str());
        // No picture has been forced yet; a formula can test for this with isnan(prev_forced_t).
        m_constants[PREV_FORCED_N] = m_constants[PREV_FORCED_T] = NAN;
    } else if (!m_text.empty() && !starts_with(m_text, "source")) {
        parse_forced_key_frames(muxer);
    }
}

bool ForcedKeyFrames::forces(const AVFrame& picture, bool is_repetition)
{
    if (m_first_pts == AV_NOPTS_VALUE)
        m_first_pts = picture.pts;
    const double seconds = (double(picture.pts) - double(m_first_pts)) * av_q2d(m_time_base);

    // One picture uses up one entry at most: with times 10 and 11, pictures at 12 and 13 are both
    // forced.
    bool forced = m_next_time < m_times.size() && picture.pts >= m_times[m_next_time];
    if (forced)
        ++m_next_time;
    else if (m_expression)
        forced = expression_forces(seconds);
    else
        forced = picture.key_frame && !is_repetition && starts_with(m_text, "source");
    if (forced)
        av_log(nullptr, AV_LOG_DEBUG, "Forced keyframe at time %f\n", seconds);
    return forced;
}

void ForcedKeyFrames::parse_forced_key_frames(const AVFormatContext& muxer)
{
    const auto ticks = [this](const std::string& time) {
        return av_rescale_q(parse_time_or_die("force_key_frames", time, TimeKind::duration), microseconds, m_time_base);
    };
    for (std::string item : split(m_text, ',')) {
        if (!strip_prefix(item, "chapters")) {
            m_times.push_back(ticks(item));
            continue;
        }
        // "chapters-0.1" gives a time 0.1 seconds before the start of each chapter.
        const int64_t offset = item.empty() ? 0 : ticks(item);
        for (unsigned i = 0; i < muxer.nb_chapters; ++i)
            m_times.push_back(av_rescale_q(muxer.chapters[i]->start, muxer.chapters[i]->time_base, m_time_base) +
                              offset);
    }
    // forces looks only at the next entry, so the times must ascend whatever order they were typed
    // in.
    std::sort(m_times.begin(), m_times.end());
}

bool ForcedKeyFrames::expression_forces(double seconds)
{
    m_constants[T] = seconds;
    const bool forced = av_expr_eval(m_expression.get(), m_constants.data(), nullptr) != 0;
    if (forced) {
        m_constants[PREV_FORCED_N] = m_constants[N];
        m_constants[PREV_FORCED_T] = seconds;
        ++m_constants[N_FORCED];
    }
    // Counted after the evaluation, so the formula sees n as 0 for the first picture.
    ++m_constants[N];
    return forced;
}

} // namespace transcli
