#include "platform/deskmedia/output/timeline.h"

#include <algorithm>
#include <limits>

namespace deskmedia {
namespace {

constexpr uint64_t open_end = std::numeric_limits<uint64_t>::max();

/// A recording that is stopped at once still gets this much, since a file without content does not play.
constexpr uint64_t shortest_recording_ns = 100'000'000;

} // namespace

Timeline::Timeline(uint64_t now, FrameClock frames) : m_frames(frames)
{
    m_spans.push_back({next_cut(now), open_end, 0});
}

void Timeline::pause(uint64_t now)
{
    if (is_running())
        m_spans.back().end = std::max(m_spans.back().begin, next_cut(std::max(now, begin() + shortest_recording_ns)));
}

void Timeline::resume(uint64_t now)
{
    if (m_stopped || is_running())
        return;
    const Span last = m_spans.back();
    m_spans.push_back({std::max(last.end, next_cut(now)), open_end, last.position + (last.end - last.begin)});
}

void Timeline::stop(uint64_t now)
{
    pause(now);
    m_stopped = true;
}

std::optional<uint64_t> Timeline::end() const
{
    return m_stopped ? std::optional(m_spans.back().end) : std::nullopt;
}

std::vector<Timeline::Span> Timeline::recorded(uint64_t from, uint64_t to) const
{
    std::vector<Span> parts;
    for (const Span& span : m_spans) {
        const uint64_t begin = std::max(span.begin, from);
        const uint64_t end = std::min(span.end, to);
        if (begin < end)
            parts.push_back({begin, end, span.position + (begin - span.begin)});
    }
    return parts;
}

/// Just after the next frame, which is the first to show what is on the screen now.
uint64_t Timeline::next_cut(uint64_t now) const
{
    const uint64_t elapsed = now - std::min(now, m_frames.origin);
    return m_frames.origin + (elapsed / m_frames.interval + 1) * m_frames.interval + m_frames.interval / 2;
}

bool Timeline::is_running() const
{
    return m_spans.back().end == open_end;
}

} // namespace deskmedia
