#pragma once

#include "transcli/av.h"

#include <atomic>
#include <thread>

namespace transcli {

/// Reads a demuxer ahead on a thread of its own, so that one slow input does not hold up the others.
class InputThread
{
public:
    /// Throws AvError when the thread cannot be started.
    InputThread(AVFormatContext* demuxer, int queue_size);
    /// Waits for a read in progress and drops what is queued.
    ~InputThread();

    /// Moves the next packet into `packet`. Returns 0, AVERROR(EAGAIN) while a live input has nothing, or the
    /// reason why reading has ended.
    int take(AVPacket* packet);

private:
    int read_until_stopped();
    int enqueue(Packet packet, bool& may_wait);

    AVFormatContext* const m_demuxer;
    const int m_queue_size;
    const bool m_non_blocking;
    std::unique_ptr<AVThreadMessageQueue, ReleaseAt<av_thread_message_queue_free>> m_queue;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace transcli
