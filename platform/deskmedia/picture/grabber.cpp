#include "platform/deskmedia/picture/grabber.h"

#include <thread>

namespace deskmedia {
namespace {

/// Some changes raise no event: a new mark, a rearranged monitor, what certain drivers draw past the server.
constexpr std::chrono::milliseconds longest_time_unread(500);

constexpr std::chrono::milliseconds repaint_time(150);

} // namespace

Grabber::Picture Grabber::grab()
{
    if (!m_x.is_usable())
        return {};
    handle_events();
    const Rect place = locate();
    if (place.empty())
        return {};

    if (!m_canvas || !m_canvas->has_size_of(place))
        m_canvas.emplace(m_x, place.width, place.height);
    else if (!m_changed && m_x.has(xcb_damage_id) && Clock::now() - m_last_read < longest_time_unread)
        return {place, nullptr};

    m_changed = false;
    m_last_read = Clock::now();
    paint(*m_canvas, place);
    return {place, m_canvas->read()};
}

void Grabber::handle_events()
{
    for (const auto& event : m_x.take_events()) {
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
