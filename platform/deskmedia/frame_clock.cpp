#include "platform/deskmedia/frame_clock.h"

#include <obs.h>
#include <util/platform.h>
#include <util/threading.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace deskmedia {
namespace {

/// Those of the own clock that runs; a zero interval while none does.
std::atomic<uint64_t> own_interval = 0;
std::atomic<uint64_t> own_frame_time = 0;

constexpr uint64_t longest_first_wait = 1'000'000'000;

/// Runs of frames one interval apart that recordings took from the canvas: a run ends with a pause or a recording.
struct Run {
    uint64_t first = 0;
    uint64_t last = 0;
    uint64_t interval = 0;
    int64_t frames() const { return int64_t((last - first) / interval) + 1; }
};
std::mutex taken_mutex;
std::vector<Run> taken_runs; ///< Guarded by the mutex, in the order of their times.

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

namespace recorded_canvas {

void take(uint64_t time)
{
    const uint64_t interval = obs_get_frame_interval_ns();
    const std::lock_guard lock(taken_mutex);
    if (!taken_runs.empty()) {
        Run& run = taken_runs.back();
        if (time <= run.last)
            return; // Taken already, by another recording.
        if (time - run.last == run.interval) {
            run.last = time;
            return;
        }
    }
    if (interval)
        taken_runs.push_back({time, time, interval});
}

int64_t taken_among(const std::vector<uint64_t>& times)
{
    const std::lock_guard lock(taken_mutex);
    int64_t taken = 0;
    auto run = taken_runs.begin();
    for (const uint64_t time : times) {
        while (run != taken_runs.end() && run->last < time)
            ++run;
        if (run == taken_runs.end())
            break;
        // The first frame of a run repeats nothing that the recording took.
        taken += time > run->first && (time - run->first) % run->interval == 0;
    }
    return taken;
}

int64_t taken_from(uint64_t first, uint64_t last)
{
    const std::lock_guard lock(taken_mutex);
    int64_t taken = 0;
    for (const Run& run : taken_runs) {
        if (run.last < first || run.first > last)
            continue;
        const uint64_t from = std::max(run.first, first);
        const uint64_t to = std::min(run.last, last);
        // From the first frame of the run at or after `from`.
        const uint64_t begin = run.first + (from - run.first + run.interval - 1) / run.interval * run.interval;
        if (begin <= to)
            taken += int64_t((to - begin) / run.interval) + 1;
    }
    return taken;
}

} // namespace recorded_canvas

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
