#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace deskmedia {

/// Maps libobs's clock (nanoseconds) to positions in a recording, leaving out the pauses. Picture and sound are cut at
/// the same moments, so they stay together however often the recording is paused.
class Timeline
{
public:
    /// When frames are taken: at `origin` and every `interval` from there. Cuts fall halfway between two frames.
    struct FrameClock {
        uint64_t origin = 0;
        uint64_t interval = 1;
    };

    /// A stretch of clock time that is recorded, and where it begins in the recording.
    struct Span {
        uint64_t begin = 0;
        uint64_t end = 0;
        uint64_t position = 0;
    };

    Timeline(uint64_t now, FrameClock frames);

    void pause(uint64_t now);
    void resume(uint64_t now);
    void stop(uint64_t now);

    uint64_t begin() const { return m_spans.front().begin; }

    /// The clock time at which the recording ends, once it has been stopped.
    std::optional<uint64_t> end() const;

    /// The recorded parts of the time from `from` up to `to`.
    std::vector<Span> recorded(uint64_t from, uint64_t to) const;

private:
    uint64_t next_cut(uint64_t now) const;
    bool is_running() const;

    FrameClock m_frames;
    std::vector<Span> m_spans;
    bool m_stopped = false;
};

} // namespace deskmedia
