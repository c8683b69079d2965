#include "platform/deskmedia/picture/picture_reader.h"

#include "platform/deskmedia/frame_clock.h"

#include <obs.h>
#include <util/platform.h>

#include <algorithm>

namespace deskmedia {
namespace {

constexpr uint64_t ns_per_ms = 1'000'000;

/// When libobs has no video, as between two resets.
constexpr uint64_t usual_frame_interval = 33 * ns_per_ms;

/// A read is begun this much earlier than the slowest of the latest reads took.
constexpr uint64_t safety_margin = 3 * ns_per_ms;
constexpr size_t durations_kept = 24;

/// However little time there is between pictures, the grabber asks what it must this often.
constexpr uint64_t longest_without_look = 1000 * ns_per_ms;

/// The one being read, the newest finished one, the one that libobs's tick still shows, and the one that a recording
/// that takes the pictures straight still holds.
constexpr size_t images_in_use = 4;

} // namespace

PictureReader::PictureReader(MakeGrabber make_grabber, bool with_pointer, const PictureHold& hold)
    : m_with_pointer(with_pointer)
    , m_hold(hold)
    , m_thread([this, make = std::move(make_grabber)] { run(make); })
{
}

PictureReader::~PictureReader()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::shared_ptr<const PictureReader::Shot> PictureReader::latest() const
{
    const std::lock_guard lock(m_mutex);
    return m_latest;
}

std::shared_ptr<const PictureReader::Shot> PictureReader::latest_shown() const
{
    const std::lock_guard lock(m_mutex);
    return m_shown;
}

void PictureReader::wait_for_first(std::chrono::milliseconds longest) const
{
    std::unique_lock lock(m_mutex);
    m_published.wait_for(lock, longest, [this] { return m_latest != nullptr; });
}

std::pair<uint64_t, uint64_t> PictureReader::next_frame() const
{
    // Not from obs_get_video(): the program resets libobs's video while recordings run, which frees that.
    const uint64_t frame_interval = frame_clock::interval();
    const uint64_t interval = frame_interval ? frame_interval : usual_frame_interval;
    const uint64_t slowest = m_durations.empty() ? 0 : *std::max_element(m_durations.begin(), m_durations.end());
    const uint64_t lead = std::min(interval, slowest + safety_margin);
    const uint64_t now = os_gettime_ns();
    uint64_t frame = frame_clock::frame_time();
    if (frame < now + lead)
        frame += ((now + lead - frame) / interval + 1) * interval;
    return {frame, frame - lead};
}

void PictureReader::run(const MakeGrabber& make_grabber)
{
    const std::unique_ptr<Grabber> grabber = make_grabber();
    uint64_t serial = 0;
    Shot previous;
    Shot last_read; ///< The newest shot with pixels: a monitor gone a moment on its way keeps them.
    for (;;) {
        const auto [frame, begin] = next_frame();
        {
            std::unique_lock lock(m_mutex);
            const uint64_t now = os_gettime_ns();
            if (begin > now)
                m_wake.wait_for(lock, std::chrono::nanoseconds(begin - now), [this] { return m_stopping; });
            if (m_stopping)
                break;
        }

        const uint64_t started = os_gettime_ns();
        const XConnection& x = grabber->connection();
        const bool with_pointer = m_with_pointer && x.is_usable();
        // Asked first, the pointer's answer comes with the picture's.
        const auto pointer_request = with_pointer ? std::optional(xcb_xfixes_get_cursor_image(x)) : std::nullopt;
        const Grabber::Picture picture =
            grabber->grab([&](const Rect& size) -> Image& { return image_for(*grabber, size); }, m_hold);

        auto shot = std::make_shared<Shot>();
        shot->frame_time = frame;
        shot->place = picture.place;
        if (picture.read) {
            const auto held = std::find_if(m_images.begin(), m_images.end(),
                                           [&](const auto& image) { return image.get() == picture.read; });
            shot->image = *held;
            shot->serial = ++serial;
            shot->moves = picture.moves;
            shot->opaque = grabber->reads_opaque();
        } else if (!picture.place.empty() && last_read.image && last_read.image->has_size_of(picture.place)) {
            shot->image = last_read.image;
            shot->serial = last_read.serial;
            shot->moves = last_read.moves;
            shot->opaque = last_read.opaque;
        } else {
            // Nothing at this size yet, and the pixels of the old one do not fit it.
            shot->serial = previous.image ? ++serial : previous.serial;
            shot->moves = previous.moves;
        }
        if (pointer_request)
            read_pointer(x, picture.place, *pointer_request, *shot);

        m_durations.push_back(os_gettime_ns() - started);
        if (m_durations.size() > durations_kept)
            m_durations.pop_front();
        previous = *shot;
        if (shot->image)
            last_read = *shot;
        {
            const std::lock_guard lock(m_mutex);
            if (shot->image && !shot->place.empty())
                m_shown = shot;
            m_latest = std::move(shot);
        }
        m_published.notify_all();
        // What the grabber asks between pictures waits for the server as long as a picture may: only when the next
        // picture is not due before that, or the next picture would be late.
        const uint64_t now = os_gettime_ns();
        const uint64_t slowest = *std::max_element(m_durations.begin(), m_durations.end());
        if (const uint64_t next_begin = next_frame().second;
            next_begin > now + 2 * slowest || now - m_last_look >= longest_without_look) {
            m_last_look = now;
            grabber->look_around();
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_latest.reset();
        m_shown.reset();
    }
    previous = {};
    last_read = {};
    m_images.clear(); // While the grabber's connection is still there.
}

Image& PictureReader::image_for(Grabber& grabber, const Rect& size)
{
    // One that nobody else holds, which is not the newest finished one either.
    for (const auto& image : m_images) {
        if (image.use_count() == 1 && image->has_size_of(size))
            return *image;
    }
    m_images.erase(
        std::remove_if(m_images.begin(), m_images.end(),
                       [&](const auto& image) { return image.use_count() == 1 && !image->has_size_of(size); }),
        m_images.end());
    if (m_images.size() >= images_in_use) // Someone holds on to more than is usual: the oldest is dropped.
        m_images.erase(m_images.begin());
    return *m_images.emplace_back(std::make_shared<Image>(grabber.connection(), size.width, size.height));
}

void PictureReader::read_pointer(const XConnection& x, const Rect& place, xcb_xfixes_get_cursor_image_cookie_t request,
                                 Shot& shot)
{
    const auto pointer = x.reply(xcb_xfixes_get_cursor_image_reply, request);
    if (!pointer || !pointer->width || !pointer->height || place.empty())
        return;
    if (!m_pointer || pointer->cursor_serial != m_pointer_image_serial) {
        m_pointer_image_serial = pointer->cursor_serial;
        const uint32_t* image = xcb_xfixes_get_cursor_image_cursor_image(pointer.get());
        m_pointer =
            std::make_shared<const std::vector<uint32_t>>(image, image + size_t(pointer->width) * pointer->height);
        m_pointer_size = {0, 0, pointer->width, pointer->height};
    }
    shot.pointer = m_pointer;
    shot.pointer_size = m_pointer_size;
    shot.pointer_place =
        Rect{pointer->x - pointer->xhot, pointer->y - pointer->yhot, pointer->width, pointer->height}.moved(-place.x,
                                                                                                            -place.y);
}

} // namespace deskmedia
