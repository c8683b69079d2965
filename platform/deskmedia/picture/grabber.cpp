#include "platform/deskmedia/picture/grabber.h"

#include <thread>

namespace deskmedia {
namespace {

/// Some changes raise no event: a new mark, a rearranged monitor, what certain drivers draw past the server.
constexpr std::chrono::milliseconds longest_time_unread(500);

constexpr std::chrono::milliseconds repaint_time(150);

} // namespace

Grabber::Picture Grabber::grab(const ImageFor& image_for)
{
    if (!m_x.is_usable())
        return {};
    handle_events();
    const Rect place = locate();
    if (place.empty())
        return {};
    if (!m_changed && m_x.has(xcb_damage_id) && place == m_last_place &&
        Clock::now() - m_last_read < longest_time_unread)
        return {place, nullptr};

    m_changed = false;
    m_last_read = Clock::now();
    m_last_place = place;
    Image& image = image_for(place);
    if (!read(image, place)) {
        m_changed = true;
        return {place, nullptr};
    }
    return {place, &image};
}

bool Grabber::read(Image& image, const Rect& place)
{
    return read_canvas(image, place);
}

bool Grabber::read_canvas(Image& image, const Rect& place)
{
    if (!m_canvas || !m_canvas->has_size_of(place))
        m_canvas.emplace(m_x, place.width, place.height);
    paint(*m_canvas, place);
    image.request(m_canvas->pixmap(), 0, 0);
    return image.read();
}

void Grabber::handle_events()
{
    handle_all(m_x.poll_events());
}

void Grabber::handle_events_up_to_now()
{
    handle_all(m_x.take_events());
}

void Grabber::handle_all(const std::vector<Reply<xcb_generic_event_t>>& events)
{
    for (const auto& event : events) {
        if (m_x.take_damage(*event) || handle(*event))
            m_changed = true;
    }
}

std::optional<XDamage> Grabber::watch(xcb_window_t window) const
{
    return m_x.has(xcb_damage_id) ? std::optional(m_x.watch_damage(window)) : std::nullopt;
}

void Grabber::wait_for_repaint()
{
    // Under a compositing manager every window is whole already.
    if (!m_x.has_compositing_manager())
        std::this_thread::sleep_for(repaint_time);
}

} // namespace deskmedia
