#pragma once

#include "platform/deskmedia/sound/clock_follower.h"
#include "platform/deskmedia/sound/sound_server.h"

#include <obs.h>

#include <array>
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

    const std::string m_device_source;
    obs_source_t* const m_source;
    ClockFollower m_clock;
    std::optional<Anchor> m_anchor;
    std::array<std::vector<float>, ClockFollower::channels> m_planes;
    int64_t m_next_timing_request = 0;
    Handle<pa_stream, close> m_stream;
};

} // namespace deskmedia
