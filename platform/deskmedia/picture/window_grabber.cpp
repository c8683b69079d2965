/*
 * Turns one X window into pixels, and lists the windows that can be picked for it. The constructor
 * redirects the window into a pixmap of its own. From then on locate() finds its place and stores
 * the visual, border and depth that read() and paint() rely on. read() takes the pixmap directly
 * where its format allows, and otherwise goes through a canvas. Once the window is destroyed,
 * m_window is none and locate() returns an empty place.
 */
#include "platform/deskmedia/picture/window_grabber.h"

#include "platform/deskmedia/distinct_names.h"
#include "platform/desktop/x11/capture_mark.h"

#include <algorithm>

namespace deskmedia {
namespace {

// Each Latin-1 letter from 0x80 up becomes two bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29
// = 0xA9.
std::string latin1_to_utf8(const std::string& text)
{
    std::string converted;
    // Taken as unsigned, since a plain char may be negative there and would fail the comparison
    // with 0x80.
    for (const unsigned char letter : text) {
        if (letter >= 0x80)
            converted += char(0xC0 | letter >> 6);
        converted += char(letter < 0x80 ? letter : 0x80 | (letter & 0x3F));
    }
    return converted;
}

std::string title_of(XConnection& x, xcb_window_t window)
{
    const std::string title = x.text(window, "_NET_WM_NAME");
    return title.empty() ? latin1_to_utf8(x.text(window, "WM_NAME")) : title;
}

bool is_part_of_the_desktop(XConnection& x, xcb_window_t window)
{
    // A window may list several types; one match is enough.
    const std::vector<uint32_t> types = x.numbers(window, "_NET_WM_WINDOW_TYPE");
    return std::any_of(types.begin(), types.end(), [&](xcb_atom_t type) {
        return type == x.atom("_NET_WM_WINDOW_TYPE_DESKTOP") || type == x.atom("_NET_WM_WINDOW_TYPE_DOCK");
    });
}

} // namespace

WindowGrabber::WindowGrabber(xcb_window_t window)
    : m_window(m_x.is_usable() ? window : XCB_NONE)
    , m_damage(m_window ? watch(m_window) : std::nullopt)
{
    if (!m_window)
        return;
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x, m_window, XCB_CW_EVENT_MASK, &events);
    if (!m_x.has(xcb_composite_id))
        return;
    // Whatever covers the window now is in its picture until its program has painted it again.
    if (const auto geometry = m_x.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x, m_window))) {
        const int border = geometry->border_width;
        // Announced before the redirection and awaited after it. The rectangle counts from the
        // window's inner corner: with a border of 2 and a width of 100 it starts at -2 and is 104
        // wide.
        expect_repaint(
            {{m_window, {-border, -border, geometry->width + 2 * border, geometry->height + 2 * border}, {}}});
    }
    xcb_composite_redirect_window(m_x, m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    wait_for_repaint();
}

Rect WindowGrabber::locate()
{
    if (!m_window)
        return {};
    // All three requests go out before the first reply is awaited, so they cost one round trip.
    const auto attributes_request = xcb_get_window_attributes(m_x, m_window);
    const auto geometry_request = xcb_get_geometry(m_x, m_window);
    const auto origin_request = xcb_translate_coordinates(m_x, m_window, m_x.root(), 0, 0);
    const auto attributes = m_x.reply(xcb_get_window_attributes_reply, attributes_request);
    const auto geometry = m_x.reply(xcb_get_geometry_reply, geometry_request);
    const auto origin = m_x.reply(xcb_translate_coordinates_reply, origin_request);
    if (!attributes)
        m_window = XCB_NONE;
    // A minimised window is not viewable and gives an empty place too, but keeps its id, so it is
    // found again once it is mapped.
    if (!attributes || !geometry || !origin || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    m_visual = attributes->visual;
    m_border = geometry->border_width;
    m_depth = geometry->depth;
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

bool WindowGrabber::handle(const xcb_generic_event_t& event)
{
    if (event_type(event) == XCB_DESTROY_NOTIFY)
        m_window = XCB_NONE;
    return event_type(event) == XCB_MAP_NOTIFY;
}

bool WindowGrabber::read(Image& image, const Rect& place)
{
    // The window's own pixmap, read as it is, costs the server one copy where painting it onto a canvas first costs
    // two. Other depths are converted by that painting.
    if (!m_x.has(xcb_composite_id) || (m_depth != opaque_depth && m_depth != alpha_depth) || awaits_repaint())
        return read_canvas(image, place);
    // Named anew for each read: the server allots another pixmap when the window is resized or
    // mapped again, and an old name would keep the old contents.
    const XPixmap pixmap(m_x);
    xcb_composite_name_window_pixmap(m_x, m_window, pixmap);
    // The pixmap includes the border, so the window's inside begins at m_border in both
    // directions.
    image.request(pixmap, m_border, m_border);
    return image.read();
}

void WindowGrabber::paint(Canvas& canvas, const Rect& place)
{
    if (m_x.has(xcb_composite_id))
        canvas.copy(m_x.window_contents(m_window, m_visual), m_border, m_border);
    else
        canvas.copy(m_x.make_picture(m_window, m_visual), 0, 0);
    if (!awaits_repaint())
        return;
    std::vector<Rect> parts;
    for (const auto& left : left_to_repaint())
        parts.insert(parts.end(), left.second.begin(), left.second.end());
    paint_stand_in(canvas, {0, 0, place.width, place.height}, parts);
}

std::vector<ListedWindow> list_windows()
{
    XConnection x;
    if (!x.is_usable())
        return {};
    std::vector<ListedWindow> windows;
    DistinctNames names;
    for (const xcb_window_t window : x.numbers(x.root(), "_NET_CLIENT_LIST")) {
        const std::string title = title_of(x, window);
        // The name is added only for a window that is listed, so that one left out does not use up
        // a number.
        if (!title.empty() && !is_part_of_the_desktop(x, window) &&
            x.numbers(window, platform::x11::capture_mark).empty())
            windows.push_back({window, names.add(title)});
    }
    return windows;
}

} // namespace deskmedia
