#include "platform/deskmedia/picture/grabber.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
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
    if (keeps_previous(hold, place) || awaits_paint()) {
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
    if (!read(image, place) || hold.moves() != moves || keeps_previous(hold, place) ||
        !shows_moved_windows(image, place, hold, moves)) {
        m_changed = true;
        return {place, nullptr};
    }
    if (moves != m_moves_read)
        m_checked_until = Clock::now() + longest_hold;
    m_moves_read = moves;
    m_unshown_since.reset();
    m_painted_since_move = false;
    return {place, &image, moves};
}

bool Grabber::awaits_paint()
{
    if (!m_paint_awaited)
        return false;
    if (!m_damaged && Clock::now() - *m_paint_awaited < longest_paint_wait)
        return true;
    m_paint_awaited.reset();
    return false;
}

void Grabber::await_paint()
{
    // What the compositing manager painted up to now has been reported by now: a painting that it began before our
    // windows stood at their place is not taken for the next one.
    handle_events_up_to_now();
    m_paint_awaited = Clock::now();
    m_damaged = false;
    m_painted_since_move = true;
}

bool Grabber::shows_moved_windows(const Image& image, const Rect& place, const PictureHold& hold, uint64_t moves)
{
    // The pictures that follow the first one there are looked at too for a while: what the screen shows near the
    // places that our windows have just left is painted from the windows themselves, which may not all be there yet.
    const bool first = moves != m_moves_read;
    if (!reads_composited() || (!first && Clock::now() >= m_checked_until))
        return true;
    // A window that never shows as it is, as one that another program's covers, stops the pictures only a moment.
    if (!m_unshown_since)
        m_unshown_since = Clock::now();
    else if (Clock::now() - *m_unshown_since >= longest_hold)
        return true;
    switch (shows_window(image, place, hold.shown_window())) {
    case Shown::yes:
        return true;
    case Shown::no:
        await_paint();
        return false;
    case Shown::unknown:
        if (!first || m_painted_since_move)
            return true;
        await_paint();
        return false;
    }
    return true;
}

Grabber::Shown Grabber::shows_window(const Image& image, const Rect& place, xcb_window_t window)
{
    if (window == XCB_NONE)
        return Shown::unknown;
    const auto attributes = m_x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(m_x, window));
    const auto geometry = m_x.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x, window));
    const auto inside =
        m_x.reply(xcb_translate_coordinates_reply, xcb_translate_coordinates(m_x, window, m_x.root(), 0, 0));
    if (!attributes || !geometry || !inside || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return Shown::unknown;
    const int border = geometry->border_width;
    const Rect outer = {inside->dst_x - border, inside->dst_y - border, geometry->width + 2 * border,
                        geometry->height + 2 * border};
    const Rect part = outer.intersected(place);
    if (part.empty())
        return Shown::unknown;

    // The window's own pixels, as the compositing manager has them to paint.
    const Canvas own(m_x, part.width, part.height);
    own.copy(m_x.window_contents(window, attributes->visual), part.x - outer.x, part.y - outer.y);
    Image pixels(m_x, part.width, part.height);
    pixels.request(own.pixmap(), 0, 0);
    if (!pixels.read())
        return Shown::unknown;

    // A compositing manager may round what it blends a little.
    constexpr int tolerance = 8;
    const uint8_t* shown = image.pixels();
    const uint8_t* painted = pixels.pixels();
    size_t opaque = 0;
    for (int y = 0; y < part.height; ++y) {
        const uint8_t* screen_row =
            shown + 4 * (size_t(part.y - place.y + y) * size_t(place.width) + (part.x - place.x));
        const uint8_t* own_row = painted + 4 * size_t(y) * size_t(part.width);
        for (int x = 0; x < part.width; ++x) {
            const uint8_t* mine = own_row + 4 * x;
            if (mine[3] != 0xFF)
                continue;
            ++opaque;
            const uint8_t* seen = screen_row + 4 * x;
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(seen[channel] - mine[channel]) > tolerance)
                    return Shown::no;
            }
        }
    }
    return opaque > 0 ? Shown::yes : Shown::unknown;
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
