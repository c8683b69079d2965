#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace deskmedia {

/// The clock whose frames the screen is read for and the pictures are recorded at: libobs's, or while a recording keeps
/// a clock of its own, that one. Times are on os_gettime_ns()'s clock.
namespace frame_clock {

/// Nanoseconds from one frame to the next; 0 while libobs has no video and no recording keeps its own clock.
uint64_t interval();

/// The time of the frame that is being made now.
uint64_t frame_time();

} // namespace frame_clock

/// The frames of libobs's canvas that recordings have taken, by their times, for a source that counts what it showed
/// in them: a frame is drawn a little before it reaches a recording, and not every frame drawn while one runs does.
namespace recorded_canvas {

/// A recording takes the canvas's frame of this time.
void take(uint64_t time);

/// How many of these times, in order, are of frames that a recording took right after the frame before.
int64_t taken_among(const std::vector<uint64_t>& times);

/// How many frames a recording took from the first time to the last, both among them.
int64_t taken_from(uint64_t first, uint64_t last);

} // namespace recorded_canvas

/// A recording's own clock: a thread that runs a procedure at the time of each frame, so that the pictures of a
/// recording that libobs does not draw do not wait for libobs's graphics thread, which then ticks slowly. It goes on
/// from libobs's clock as it stands at the start, at the same rate. One runs at a time; meanwhile frame_clock follows
/// it.
class OwnFrameClock
{
public:
    using Tick = std::function<void(uint64_t time)>;

    /// For the log, after a count of frames that repeat the picture before as the clock skipped them.
    static constexpr char skipped_frames[] = "where the recording's clock was held up";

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
