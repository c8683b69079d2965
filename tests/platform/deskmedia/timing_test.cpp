#include "platform/deskmedia/output/timeline.h"
#include "platform/deskmedia/sound/clock_follower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace deskmedia;

namespace {

constexpr int64_t ms = 1'000'000;

} // namespace

TEST(timeline, frames_stay_consecutive_and_sound_gapless_through_any_pauses)
{
    constexpr uint64_t origin = 5000 * ms;
    constexpr uint64_t interval = 33'333'333;
    std::mt19937 random;
    uint64_t now = origin + 7 * ms;
    Timeline timeline(now, {origin, interval});
    for (int i = 0; i < 500; ++i) {
        timeline.pause(now += random() % (90 * ms));
        timeline.resume(now += random() % (90 * ms));
    }
    timeline.stop(now);
    timeline.resume(now + 1000 * ms);

    uint64_t frames = 0;
    for (uint64_t time = origin; time < now + 2000 * ms; time += interval) {
        for (const Timeline::Span& span : timeline.recorded(time, time + 1))
            ASSERT_EQ(span.position / interval, frames++);
    }
    uint64_t sound = 0;
    for (uint64_t time = origin; time < now + 2000 * ms; time += 21 * ms) {
        for (const Timeline::Span& span : timeline.recorded(time, time + 21 * ms)) {
            ASSERT_EQ(span.position, sound);
            sound += span.end - span.begin;
        }
    }
    EXPECT_EQ(sound, frames * interval);
    EXPECT_NEAR(double(sound) / double(now - origin), 0.5, 0.05);
}

TEST(clock_follower, a_drifting_card_stays_on_time_without_a_jump_and_a_real_gap_is_kept)
{
    constexpr int frames = 960;
    const std::vector<float> samples(frames * ClockFollower::channels);
    for (const double drift : {-500e-6, 500e-6}) {
        std::mt19937 random;
        ClockFollower clock;
        int64_t captured = 0;
        int64_t expected = 0;
        for (int i = 0; i < 15000; ++i) { // Five minutes, in which the card gains or loses 150 ms.
            captured = 1000 * ms + int64_t(i * 20.0 * ms * (1 + drift));
            const auto jitter = int64_t(random() % (10 * ms)) - 5 * ms;
            const ClockFollower::Block block = clock.follow(samples.data(), frames, captured + jitter);
            ASSERT_NEAR(block.time, captured, 15 * ms) << i;
            ASSERT_NEAR(block.time, i ? expected : block.time, 2) << i;
            expected = block.time + block.frames * 1000 * ms / ClockFollower::sample_rate;
        }
        EXPECT_EQ(clock.follow(samples.data(), frames, captured + 2000 * ms).time, captured + 2000 * ms);
    }
}

TEST(clock_follower, a_card_on_the_system_clock_passes_sample_for_sample_though_its_measured_time_wanders)
{
    constexpr int frames = 720;
    std::vector<float> samples(frames * ClockFollower::channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(std::sin(double(i / ClockFollower::channels) / 7));
    std::mt19937 random;
    ClockFollower clock;
    int64_t passed = 0;
    int64_t first_time = 0;
    for (int i = 0; i < 20000; ++i) { // Five minutes.
        const int64_t captured = 1000 * ms + int64_t(i) * 15 * ms;
        // The estimate drifts by milliseconds either way over tens of seconds and now and then lands far off.
        const double wander = 3.0 * ms * std::sin(i / 3000.0);
        const auto spike = random() % 50 == 0 ? int64_t(random() % (30 * ms)) : 0;
        const ClockFollower::Block block = clock.follow(samples.data(), frames, captured + int64_t(wander) + spike);
        if (i == 0)
            first_time = block.time;
        ASSERT_NEAR(block.time, first_time + passed * 1000 * ms / ClockFollower::sample_rate, 2) << i;
        passed += block.frames;
        // Only the resampler's own delay of some samples is missing.
        ASSERT_NEAR(double(passed), (i + 1.0) * frames, 24) << i;
    }
}
