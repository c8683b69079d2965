#pragma once

#include "platform/deskmedia/sound/clock_follower.h"
#include "platform/deskmedia/sound/sound_server.h"

#include <obs.h>

#include <array>
#include <optional>
#include <vector>

namespace deskmedia {

/// Records one device into a libobs source, whenever its server handles events.
class SoundStream
{
public:
    SoundStream(SoundServer& server, const std::string& device_source, obs_source_t* source);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    bool has_failed() const;
    const std::string& device_source() const { return m_device_source; }

private:
    /// When the device captured the byte at some position of the stream.
    struct Anchor {
        int64_t position = 0;
        int64_t time = 0;
    };

    static void close(pa_stream* stream);
    void read();
    void request_timing();
    void note_timing();
    void deliver(const void* data, size_t bytes);
    /// Whether a block is left out as it comes too late for libobs's mix. libobs would mix it a block or more late, and
    /// all that follows too, for as long as the recording goes on; a gap that it does not smooth over makes it place
    /// what follows by its time again. So the late sound is left out, and what follows until the gap is long enough.
    bool is_left_out(int64_t block_time);

    const std::string m_device_source;
    obs_source_t* const m_source;
    const int64_t m_mix_held_back_ns;
    ClockFollower m_clock;
    std::optional<Anchor> m_anchor;
    std::array<std::vector<float>, ClockFollower::channels> m_planes;
    int64_t m_next_timing_request = 0;
    std::optional<int64_t> m_left_out_from; ///< The time of the first block left out, while blocks are.
    int64_t m_latest = 0;                   ///< How late the latest of those came.
    bool m_late_throughout = false;         ///< Sound that comes too late even after a gap is handed over as it is.
    Handle<pa_stream, close> m_stream;
};

} // namespace deskmedia
