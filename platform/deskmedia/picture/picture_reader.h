#pragma once

#include "platform/deskmedia/picture/grabber.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace deskmedia {

/// Reads a grabber's pictures on a thread of its own, once for each frame of the frame clock, just early enough for the
/// picture to be there when the frame asks for it. The frame never waits for the X server: it takes the newest picture
/// that is finished.
class PictureReader
{
public:
    /// What the reader has read for a frame. It does not change once it is published.
    struct Shot {
        std::shared_ptr<Image> image; ///< Null while nothing has been read at this size.
        Rect place;                   ///< Empty while there is nothing to show.
        uint64_t serial = 0;          ///< Changes whenever the pixels do.
        uint64_t moves = 0;           ///< The hold's moves() as the pixels were begun.
        bool opaque = false;          ///< The pixels' alpha says nothing: they are drawn opaque.

        std::shared_ptr<const std::vector<uint32_t>> pointer; ///< Premultiplied ARGB; null without a pointer.
        Rect pointer_size;
        Rect pointer_place; ///< Within the picture; empty when no pointer is shown.

        uint64_t frame_time = 0; ///< The frame of the frame clock that it was read for.
    };

    using MakeGrabber = std::function<std::unique_ptr<Grabber>()>;

    /// The grabber is made on the reader's thread, which it belongs to. `hold` outlives the reader.
    PictureReader(MakeGrabber make_grabber, bool with_pointer, const PictureHold& hold);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    void set_pointer(bool with_pointer) { m_with_pointer = with_pointer; }

    /// The newest shot; null before the first. Its image must be let go before the reader ends.
    std::shared_ptr<const Shot> latest() const;

    /// The newest shot that showed something, as a window's last picture before it was minimised or closed; null
    /// before the first. Its image must be let go before the reader ends.
    std::shared_ptr<const Shot> latest_shown() const;

    /// Waits for the first shot, for at most this long: once, as a source begins to show, so that its first frame is
    /// not empty.
    void wait_for_first(std::chrono::milliseconds longest) const;

private:
    void run(const MakeGrabber& make_grabber);
    /// The frame to read for next, and when to begin reading it.
    std::pair<uint64_t, uint64_t> next_frame() const;
    Image& image_for(Grabber& grabber, const Rect& size);
    void read_pointer(const XConnection& x, const Rect& place, xcb_xfixes_get_cursor_image_cookie_t request,
                      Shot& shot);

    std::atomic<bool> m_with_pointer;
    const PictureHold& m_hold;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    mutable std::condition_variable m_published;
    bool m_stopping = false;              ///< Guarded by the mutex.
    std::shared_ptr<const Shot> m_latest; ///< Guarded by the mutex.
    std::shared_ptr<const Shot> m_shown;  ///< Guarded by the mutex.

    // For the reader's thread.
    std::vector<std::shared_ptr<Image>> m_images; ///< Each is free while nobody else holds it.
    std::deque<uint64_t> m_durations;             ///< Of the latest reads, in nanoseconds.
    uint64_t m_last_look = 0;                     ///< When the grabber last asked.
    uint32_t m_pointer_image_serial = 0;
    std::shared_ptr<const std::vector<uint32_t>> m_pointer;
    Rect m_pointer_size;

    std::thread m_thread; ///< Last, so that it starts after everything else is there.
};

} // namespace deskmedia
