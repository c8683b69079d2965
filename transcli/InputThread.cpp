/*
 * Runs a reader thread that passes packets through a bounded message queue to the caller of take.
 * Ownership of a packet travels with its pointer: enqueue gives it up, and take or the queue's
 * free function disposes of it. The reader's final result becomes the queue's receive error, which
 * take returns once the queued packets are used up.
 */
#include "transcli/InputThread.h"

#include "transcli/errors.h"
#include "transcli/text.h"

#include <system_error>

namespace transcli {
namespace {

constexpr unsigned retry_pause_us = 10000;

bool is_live(const AVFormatContext* demuxer)
{
    // Without an I/O context the input counts as live, except for lavfi, which generates its data.
    return demuxer->pb ? !demuxer->pb->seekable : std::string_view(demuxer->iformat->name) != "lavfi";
}

void free_message(void* message)
{
    // The queue stores packet pointers, so a message is the address of one.
    av_packet_free(static_cast<AVPacket**>(message));
}

} // namespace

InputThread::InputThread(AVFormatContext* demuxer, int queue_size)
    : m_demuxer(demuxer)
    , m_queue_size(queue_size)
    , m_non_blocking(is_live(demuxer))
{
    check(av_thread_message_queue_alloc(Out(m_queue), queue_size, sizeof(AVPacket*)));
    av_thread_message_queue_set_free_func(m_queue.get(), free_message);
    try {
        m_thread = std::thread([this] { av_thread_message_queue_set_err_recv(m_queue.get(), read_until_stopped()); });
    } catch (const std::system_error& error) {
        raise_error(AVERROR(error.code().value()),
                    "pthread_create failed: %s. Try to increase `ulimit -v` or decrease `ulimit -s`.\n", error.what());
    }
}

InputThread::~InputThread()
{
    m_stopping = true;
    // Wakes a reader that is blocked on a full queue; without this the join could wait forever.
    av_thread_message_queue_set_err_send(m_queue.get(), AVERROR_EOF);
    m_thread.join();
}

int InputThread::take(AVPacket* packet)
{
    AVPacket* message = nullptr;
    const int result =
        av_thread_message_queue_recv(m_queue.get(), &message, m_non_blocking ? AV_THREAD_MESSAGE_NONBLOCK : 0);
    // On failure message stays null and the caller's packet is untouched.
    if (const Packet next{message})
        av_packet_move_ref(packet, next.get());
    return result;
}

int InputThread::read_until_stopped()
{
    bool may_wait = !m_non_blocking;
    while (!m_stopping) {
        Packet packet(av_packet_alloc());
        int result = packet ? av_read_frame(m_demuxer, packet.get()) : AVERROR(ENOMEM);
        if (result == AVERROR(EAGAIN)) {
            av_usleep(retry_pause_us);
            continue;
        }
        if (result >= 0)
            result = enqueue(std::move(packet), may_wait);
        if (result < 0)
            return result;
    }
    return AVERROR_EOF;
}

int InputThread::enqueue(Packet packet, bool& may_wait)
{
    AVPacket* message = packet.release();
    int result = av_thread_message_queue_send(m_queue.get(), &message, may_wait ? 0 : AV_THREAD_MESSAGE_NONBLOCK);
    if (result == AVERROR(EAGAIN)) {
        // From here on sends wait at once, so the warning appears only once for an input.
        may_wait = true;
        result = av_thread_message_queue_send(m_queue.get(), &message, 0);
        av_log(m_demuxer, AV_LOG_WARNING,
               "Thread message queue blocking; consider raising the thread_queue_size option (current value: %d)\n",
               m_queue_size);
    }
    if (result >= 0)
        return 0;
    av_packet_free(&message);
    // AVERROR_EOF is the destructor's request to stop, not a failure.
    if (result != AVERROR_EOF)
        av_log(m_demuxer, AV_LOG_ERROR, "Unable to send packet to main thread: %s\n", error_text(result).c_str());
    return result;
}

} // namespace transcli
