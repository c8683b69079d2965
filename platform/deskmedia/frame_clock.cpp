#include "platform/deskmedia/frame_clock.h"

#include <obs.h>
#include <util/platform.h>
#include <util/threading.h>

#include <atomic>

namespace deskmedia {
namespace {

/// Those of the own clock that runs; a zero interval while none does.
std::atomic<uint64_t> own_interval = 0;
std::atomic<uint64_t> own_frame_time = 0;

constexpr uint64_t longest_first_wait = 1'000'000'000;

} // namespace

namespace frame_clock {

uint64_t interval()
{
    const uint64_t own = own_interval;
    return own ? own : obs_get_frame_interval_ns();
}

uint64_t frame_time()
{
    return own_interval ? own_frame_time.load() : obs_get_video_frame_time();
}

} // namespace frame_clock

OwnFrameClock::~OwnFrameClock()
{
    stop();
}

bool OwnFrameClock::start(Tick tick)
{
    stop();
    const uint64_t interval = obs_get_frame_interval_ns();
    if (!interval) {
        blog(LOG_WARNING, "[deskmedia] libobs has no video: the recording gets no pictures");
        return false;
    }
    m_tick = std::move(tick);
    m_stopping = false;
    const uint64_t now = os_gettime_ns();
    uint64_t first = obs_get_video_frame_time() + interval;
    if (first <= now)
        first += (now - first) / interval * interval + interval;
    own_frame_time = first - interval;
    own_interval = interval;
    m_thread = std::thread([this, first, interval] { run(first, interval); });
    return true;
}

void OwnFrameClock::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
    own_interval = 0;
    m_tick = {};
}

void OwnFrameClock::run(uint64_t first, uint64_t interval)
{
    os_set_thread_name("deskmedia: frame clock");
    // What the sources were changed for the recording, such as whether the pointer shows, libobs applies in its tick,
    // at the latest in the one of the first frame: the first picture waits for that tick to end, however late on a
    // busy machine, unless libobs has stopped.
    const uint64_t longest_wait = first + longest_first_wait;
    for (;;) {
        std::unique_lock lock(m_mutex);
        if (m_stopping)
            return;
        if (obs_get_video_frame_time() > first || os_gettime_ns() > longest_wait)
            break;
        m_wake.wait_for(lock, std::chrono::milliseconds(1));
    }
    for (uint64_t time = first;; time += interval) {
        {
            std::unique_lock lock(m_mutex);
            for (uint64_t now = os_gettime_ns(); now < time && !m_stopping; now = os_gettime_ns())
                m_wake.wait_for(lock, std::chrono::nanoseconds(time - now));
            if (m_stopping)
                return;
        }
        // Held up past whole frames, the clock goes on with the newest of them: the recording repeats the picture
        // before in the others' place.
        if (const uint64_t now = os_gettime_ns(); now >= time + interval)
            time += (now - time) / interval * interval;
        own_frame_time = time;
        m_tick(time);
    }
}

} // namespace deskmedia
