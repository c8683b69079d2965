/*
 * Plays a beep whose onset is reported when it is heard, and finds such beeps again in a
 * recording, so that sound and picture can be compared in time.
 */
#include "tests/support/sync_marks.h"

#include "tests/support/media_reader.h"

#include <pulse/simple.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace support {

void beep(const std::function<void()>& at_onset)
{
    constexpr int rate = 48000;
    // 240 samples, or 5 ms: the sound is written and the onset checked in steps of this length.
    constexpr int step = rate / 200;
    constexpr int onset = rate / 2;
    const pa_sample_spec mono = {PA_SAMPLE_FLOAT32NE, rate, 1};
    const pa_buffer_attr buffering = {~0U, rate / 5 * sizeof(float), ~0U, step * sizeof(float), ~0U};
    const std::unique_ptr<pa_simple, decltype(&pa_simple_free)> stream(
        pa_simple_new(nullptr, "beep", PA_STREAM_PLAYBACK, "speaker", "beep", &mono, nullptr, &buffering, nullptr),
        &pa_simple_free);
    if (!stream)
        throw std::runtime_error("no sound server to beep on");
    // Half a second of silence, 0.2 s of tone and 0.8 s of silence, which keeps the loop going
    // until the onset has been played.
    std::vector<float> samples(rate * 3 / 2);
    for (int i = 0; i < rate / 5; ++i)
        samples[onset + i] = 0.5F * std::sin(float(i) / 10);

    bool called = false;
    for (int written = step; written <= int(samples.size()); written += step) {
        pa_simple_write(stream.get(), &samples[written - step], step * sizeof(float), nullptr);
        const auto waiting = int(pa_simple_get_latency(stream.get(), nullptr) * rate / PA_USEC_PER_SEC);
        // Written less waiting is what has been played: 33600 written with 9600 waiting gives
        // 24000, the onset.
        if (written - waiting >= onset && !std::exchange(called, true))
            at_onset();
    }
}

std::vector<double> beep_times(const media& recording)
{
    std::vector<double> times;
    for (size_t i = 0; i < recording.samples.size(); ++i) {
        const double time = recording.audio_start + double(i) / recording.sample_rate;
        // The wave falls below 0.2 in every cycle; the gap of half a second makes one beep count
        // once.
        if (std::abs(recording.samples[i]) > 0.2 && (times.empty() || time > times.back() + 0.5))
            times.push_back(time);
    }
    return times;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count gives the upper middle value; an empty list throws std::out_of_range.
    return values.at(values.size() / 2);
}

} // namespace support
