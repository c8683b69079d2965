#include "platform/deskmedia/picture/grabber.h"

#include <poll.h>

#include <algorithm>
#include <thread>

namespace deskmedia {
namespace {

/// Some changes raise no event: a new mark, a rearranged monitor, what certain drivers draw past the server.
constexpr std::chrono::milliseconds longest_time_unread(500);

/// How long the first picture after a redirection waits for the programs beneath to paint what was covered. A program
/// that takes longer has its window shown with stand-ins there until it has painted.
constexpr std::chrono::milliseconds longest_repaint(300);

/// Without damage reports there is no telling when a program has painted: it is given this moment.
constexpr std::chrono::milliseconds repaint_time(150);

/// How long the previous picture is kept at most while our windows go along with a monitor that moves.
constexpr std::chrono::milliseconds longest_hold(500);

/// How long a compositing manager is given at most to paint our windows where they have moved.
constexpr std::chrono::milliseconds longest_paint_wait(150);

} // namespace

Grabber::Picture Grabber::grab(const ImageFor& image_for, const PictureHold& hold)
{
    if (!m_x.is_usable())
        return {};
    // Asked before the events: a move that comes after them may already take our windows off this place.
    const uint64_t moves = hold.moves();
    handle_events();
    const Rect place = locate();
    if (place.empty())
        return {};
    if (keeps_previous(hold, place) || awaits_paint(moves)) {
        m_changed = true;
        return {place, nullptr};
    }
    // Our windows have moved since the newest picture, perhaps before the hold could keep one: a new one shows them
    // where they stand.
    if (!m_changed && m_x.has(xcb_damage_id) && place == m_last_place && moves == m_moves_read &&
        Clock::now() - m_last_read < longest_time_unread)
        return {place, nullptr};

    m_changed = false;
    m_last_read = Clock::now();
    m_last_place = place;
    Image& image = image_for(place);
    if (!read(image, place) || hold.moves() != moves || keeps_previous(hold, place)) {
        m_changed = true;
        return {place, nullptr};
    }
    m_moves_read = moves;
    return {place, &image, moves};
}

bool Grabber::awaits_paint(uint64_t moves)
{
    if (moves == m_moves_read || !reads_composited()) {
        m_paint_awaited.reset();
        return false;
    }
    if (!m_paint_awaited) {
        // What the compositing manager painted before our windows stood at their place has been reported by now.
        handle_events_up_to_now();
        m_paint_awaited = Clock::now();
        m_damaged = false;
        return true;
    }
    if (!m_damaged && Clock::now() - *m_paint_awaited < longest_paint_wait)
        return true;
    m_paint_awaited.reset();
    return false;
}

bool Grabber::keeps_previous(const PictureHold& hold, const Rect& place)
{
    if (!hold.keeps_at(place.x, place.y)) {
        m_kept_since.reset();
        return false;
    }
    // Windows that never come, as those of a program that hangs, stop the pictures only a moment.
    if (!m_kept_since)
        m_kept_since = Clock::now();
    return Clock::now() - *m_kept_since < longest_hold;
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
        // What a repaint awaited damages is taken at the next picture.
        // The damage of a repaint is left for the repaint to read.
        const bool repaint = is_repaint(*event);
        const bool damage = !repaint && m_x.take_damage(*event);
        m_damaged = m_damaged || damage;
        if (repaint || damage || handle(*event))
            m_changed = true;
    }
}

bool Grabber::is_repaint(const xcb_generic_event_t& event) const
{
    if (m_repaints.empty() ||
        event_type(event) != xcb_get_extension_data(m_x, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY)
        return false;
    const xcb_damage_damage_t damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event).damage;
    return std::any_of(m_repaints.begin(), m_repaints.end(),
                       [&](const Repaint& repaint) { return repaint.damage == damage; });
}

std::optional<XDamage> Grabber::watch(xcb_window_t window) const
{
    return m_x.has(xcb_damage_id) ? std::optional(m_x.watch_damage(window)) : std::nullopt;
}

void Grabber::expect_repaint(const std::vector<Beneath>& windows)
{
    m_repaints.clear();
    // Under a compositing manager every window is redirected already, and whole.
    if (windows.empty() || m_x.has_compositing_manager())
        return;
    if (!m_x.has(xcb_damage_id)) {
        m_repaint_unseen = true;
        return;
    }
    for (const Beneath& window : windows) {
        // A new damage object holds at once what the screen shows of its window: whatever else of it is covered. What
        // it takes after that is painted anew, by the server's background or by the program.
        XDamage damage(m_x);
        xcb_damage_create(m_x, damage, window.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        const XRegion shown = m_x.make_region({});
        xcb_damage_subtract(m_x, damage, XCB_NONE, shown);
        XRegion left = m_x.make_region({window.part});
        xcb_xfixes_subtract_region(m_x, left, shown, left);
        if (!window.hidden.empty())
            xcb_xfixes_subtract_region(m_x, left, m_x.make_region(window.hidden), left);
        m_repaints.push_back({window.window, std::move(damage), std::move(left)});
    }
    // Only those that were covered are followed; the others go before the redirection, as they are whole.
    (void)left_to_repaint();
}

void Grabber::wait_for_repaint()
{
    if (std::exchange(m_repaint_unseen, false)) {
        std::this_thread::sleep_for(repaint_time);
        return;
    }
    const auto deadline = Clock::now() + longest_repaint;
    for (;;) {
        std::vector<Reply<xcb_generic_event_t>> others;
        bool painted = false;
        for (auto& event : m_x.poll_events()) {
            if (is_repaint(*event))
                painted = true;
            else
                others.push_back(std::move(event));
        }
        handle_all(others);
        // Asking may bring in events, which the next turn takes before it waits.
        if (painted) {
            (void)left_to_repaint();
            continue;
        }
        const auto time_left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (m_repaints.empty() || time_left.count() <= 0 || xcb_connection_has_error(m_x))
            return;
        pollfd connection = {xcb_get_file_descriptor(m_x), POLLIN, 0};
        poll(&connection, 1, int(time_left.count()));
    }
}

void Grabber::forget_repaint(xcb_window_t window)
{
    std::vector<Repaint> still;
    for (Repaint& repaint : m_repaints) {
        if (repaint.window != window)
            still.push_back(std::move(repaint));
    }
    m_repaints = std::move(still);
}

std::vector<std::pair<xcb_window_t, std::vector<Rect>>> Grabber::left_to_repaint()
{
    std::vector<xcb_xfixes_fetch_region_cookie_t> requests;
    for (const Repaint& repaint : m_repaints) {
        const XRegion painted = m_x.make_region({});
        xcb_damage_subtract(m_x, repaint.damage, XCB_NONE, painted);
        xcb_xfixes_subtract_region(m_x, repaint.left, painted, repaint.left);
        requests.push_back(xcb_xfixes_fetch_region(m_x, repaint.left));
    }
    std::vector<std::pair<xcb_window_t, std::vector<Rect>>> left;
    std::vector<bool> done;
    for (size_t i = 0; i < requests.size(); ++i) {
        // A window that is gone has nothing left to show.
        const auto answer = m_x.reply(xcb_xfixes_fetch_region_reply, requests[i]);
        const int count = answer ? xcb_xfixes_fetch_region_rectangles_length(answer.get()) : 0;
        done.push_back(count == 0);
        if (count == 0)
            continue;
        std::vector<Rect> parts;
        const xcb_rectangle_t* first = xcb_xfixes_fetch_region_rectangles(answer.get());
        for (const xcb_rectangle_t& part : std::vector(first, first + count))
            parts.push_back({part.x, part.y, part.width, part.height});
        left.emplace_back(m_repaints[i].window, std::move(parts));
    }
    std::vector<Repaint> still;
    for (size_t i = 0; i < m_repaints.size(); ++i) {
        if (!done[i])
            still.push_back(std::move(m_repaints[i]));
    }
    m_repaints = std::move(still);
    return left;
}

void Grabber::paint_stand_in(const Canvas& canvas, const Rect& place, const std::vector<Rect>& parts) const
{
    const auto clean = [&](const Rect& line) {
        return line.intersected(place) == line && std::none_of(parts.begin(), parts.end(), [&](const Rect& part) {
                   return !part.intersected(line).empty();
               });
    };
    for (const Rect& whole : parts) {
        const Rect part = whole.intersected(place);
        if (part.empty())
            continue;
        // What lies under a dashed line or a small bar is most likely what lies beside it: the nearest clean line of
        // pixels is drawn across it.
        const Rect beside[] = {{part.x, part.y - 1, part.width, 1},
                               {part.x, part.y + part.height, part.width, 1},
                               {part.x - 1, part.y, 1, part.height},
                               {part.x + part.width, part.y, 1, part.height}};
        const Rect* line = std::find_if(std::begin(beside), std::end(beside), clean);
        const Rect target = part.moved(-place.x, -place.y);
        if (line == std::end(beside)) {
            const xcb_rectangle_t rectangle = target.to_x();
            xcb_render_fill_rectangles(m_x, XCB_RENDER_PICT_OP_SRC, canvas.picture(), {0, 0, 0, 0xFFFF}, 1, &rectangle);
            continue;
        }
        const XPixmap pixels = m_x.make_argb_pixmap(line->width, line->height);
        const XPicture copied = m_x.make_argb_picture(pixels, true);
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, canvas.picture(), XCB_NONE, copied,
                             int16_t(line->x - place.x), int16_t(line->y - place.y), 0, 0, 0, 0, uint16_t(line->width),
                             uint16_t(line->height));
        // Tiled, it repeats across the part, starting from the part's own corner.
        xcb_render_composite(m_x, XCB_RENDER_PICT_OP_SRC, copied, XCB_NONE, canvas.picture(), 0, 0, 0, 0,
                             int16_t(target.x), int16_t(target.y), uint16_t(target.width), uint16_t(target.height));
    }
}

} // namespace deskmedia
