#pragma once

#include "platform/deskmedia/av_handles.h"

#include <vector>

namespace deskmedia {

/// Keeps a sound card's samples on the system's clock. The two drift apart by tenths of a second in an hour, which
/// would part sound from picture; the sound is stretched by an inaudible amount instead.
class ClockFollower
{
public:
    static constexpr int sample_rate = 48000;
    static constexpr int channels = 2;

    struct Block {
        const float* samples = nullptr; ///< Interleaved; valid until the next call.
        int frames = 0;
        int64_t time = 0; ///< Each block begins where the one before ended, unless sound was really lost.
    };

    ClockFollower();

    /// `captured` is the measured time of the first sample, in nanoseconds; it may jitter.
    Block follow(const float* samples, int frames, int64_t captured);

private:
    int64_t next_time() const;
    /// Answers the median of the recent errors, this one among them.
    double note_error(int64_t error);

    ResamplerPtr m_resampler;
    std::vector<float> m_buffer;
    int64_t m_start = 0;
    int64_t m_frames_out = 0;
    std::vector<int64_t> m_errors; ///< A ring of the latest errors.
    std::vector<int64_t> m_sorted_errors;
    size_t m_next_error = 0;
    bool m_correcting = false;
};

} // namespace deskmedia
