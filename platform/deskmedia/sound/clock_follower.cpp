#include "platform/deskmedia/sound/clock_follower.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>

namespace deskmedia {
namespace {

constexpr int64_t ns_per_second = 1'000'000'000;

/// Errors that are no drift but a gap: a large one at once, a smaller one when it lasts. libobs itself passes over
/// jumps of less than 70 ms.
constexpr double sudden_gap_ns = 250e6;
constexpr double lasting_gap_ns = 75e6;

/// The measured time of a block wanders by a few milliseconds and leaps now and then, even for a device that keeps
/// the system's clock, whose samples must pass unchanged: the median of about a second of errors is what counts, and
/// only once it leaves this band is the sound stretched, back towards the middle.
constexpr size_t error_history = 64;
constexpr double steady_band_ns = 8e6;
constexpr double settled_ns = 2e6;
constexpr double correction_seconds = 10; ///< An error is made up over about this time.
constexpr double max_stretch = 0.002;

} // namespace

ClockFollower::ClockFollower()
{
    AVChannelLayout layout = {};
    av_channel_layout_default(&layout, channels);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_FLT, sample_rate, &layout, AV_SAMPLE_FMT_FLT, sample_rate, 0,
                        nullptr);
    m_resampler.reset(resampler);
    if (resampler && (av_opt_set_int(resampler, "flags", SWR_FLAG_RESAMPLE, 0) < 0 || swr_init(resampler) < 0))
        m_resampler.reset();
}

ClockFollower::Block ClockFollower::follow(const float* samples, int frames, int64_t captured)
{
    if (!m_resampler)
        return {samples, frames, captured};

    const int64_t error = captured - next_time();
    double typical_error = note_error(error);
    if (m_frames_out == 0 || std::abs(double(error)) > sudden_gap_ns || std::abs(typical_error) > lasting_gap_ns) {
        m_start = captured;
        m_frames_out = 0;
        m_errors.clear();
        m_next_error = 0;
        m_correcting = false;
        typical_error = 0;
    }
    if (std::abs(typical_error) > steady_band_ns)
        m_correcting = true;
    else if (std::abs(typical_error) < settled_ns)
        m_correcting = false;
    const double stretch =
        m_correcting ? std::clamp(typical_error / ns_per_second / correction_seconds, -max_stretch, max_stretch) : 0;
    swr_set_compensation(m_resampler.get(), int(std::lround(stretch * sample_rate)), sample_rate);

    const int room = std::max(0, swr_get_out_samples(m_resampler.get(), frames));
    m_buffer.resize(size_t(room) * channels);
    auto* output = reinterpret_cast<uint8_t*>(m_buffer.data());
    const auto* input = reinterpret_cast<const uint8_t*>(samples);
    const Block block = {m_buffer.data(), std::max(0, swr_convert(m_resampler.get(), &output, room, &input, frames)),
                         next_time()};
    m_frames_out += block.frames;
    return block;
}

double ClockFollower::note_error(int64_t error)
{
    if (m_errors.size() < error_history)
        m_errors.push_back(error);
    else
        m_errors[m_next_error] = error;
    m_next_error = (m_next_error + 1) % error_history;
    m_sorted_errors = m_errors;
    const auto middle = m_sorted_errors.begin() + std::ptrdiff_t(m_sorted_errors.size() / 2);
    std::nth_element(m_sorted_errors.begin(), middle, m_sorted_errors.end());
    return double(*middle);
}

int64_t ClockFollower::next_time() const
{
    return m_start + av_rescale(m_frames_out, ns_per_second, sample_rate);
}

} // namespace deskmedia
