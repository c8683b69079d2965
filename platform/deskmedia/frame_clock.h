#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace deskmedia {

/// The clock whose frames the screen is read for and the pictures are recorded at: libobs's, or while a recording keeps
/// a clock of its own, that one. Times are on os_gettime_ns()'s clock.
namespace frame_clock {

/// Nanoseconds from one frame to the next; 0 while libobs has no video and no recording keeps its own clock.
uint64_t interval();

/// The time of the frame that is being made now.
uint64_t frame_time();

} // namespace frame_clock

/// A recording's own clock: a thread that runs a procedure at the time of each frame, so that the pictures of a
/// recording that libobs does not draw do not wait for libobs's graphics thread, which then ticks slowly. It goes on
/// from libobs's clock as it stands at the start, at the same rate. One runs at a time; meanwhile frame_clock follows
/// it.
class OwnFrameClock
{
public:
    using Tick = std::function<void(uint64_t time)>;

    OwnFrameClock() = default;
    ~OwnFrameClock();
    OwnFrameClock(const OwnFrameClock&) = delete;
    OwnFrameClock& operator=(const OwnFrameClock&) = delete;

    /// False, and nothing runs, while libobs has no video.
    bool start(Tick tick);

    /// Once this returns, the procedure is not running and never will be.
    void stop();

private:
    void run(uint64_t first, uint64_t interval);

    Tick m_tick;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false; ///< Guarded by the mutex.
    std::thread m_thread;
};

} // namespace deskmedia
