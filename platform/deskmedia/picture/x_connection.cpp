/*
 * Opens the X connection and wraps the XCB requests for events, properties, pictures, pixmaps and
 * regions. The constructor fetches the picture formats last, so having them is also the sign that
 * setup succeeded; if it gives up early, the screen stays null and root() must not be called.
 * Requests that create something are queued without waiting, and their failure shows later as an
 * error event, whereas those that go through reply() block for an answer.
 */
#include "platform/deskmedia/picture/x_connection.h"

#include "platform/deskmedia/picture/monitor_order.h"

#include <xcb/randr.h>
extern "C" {
#include <xcb/xcb_renderutil.h>
}

#include <algorithm>

namespace deskmedia {
namespace {

// Counted in units of four bytes, so a property is read up to 16384 bytes and the rest is cut off.
constexpr uint32_t max_property_words = 4096;

} // namespace

// Rectangles that do not meet give a width or height of zero or less, which empty() recognises:
// spans 0 to 10 and 15 to 20 give left 15 and width 10 - 15 = -5.
Rect Rect::intersected(const Rect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

// m_screen_number is declared before m_connection, so its initial 0 is in place before
// xcb_connect() writes the display's screen into it; the other order would overwrite the answer.
XConnection::XConnection() : m_connection(xcb_connect(nullptr, &m_screen_number))
{
    if (xcb_connection_has_error(*this) || !has(xcb_render_id) || !has(xcb_xfixes_id))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(*this));
    for (int skipped = 0; skipped < m_screen_number; ++skipped)
        xcb_screen_next(&screens);
    m_screen = screens.data;

    // An extension answers a client only after it has said which version it speaks.
    xcb_discard_reply(*this, xcb_render_query_version(*this, 0, 11).sequence);
    xcb_discard_reply(*this, xcb_xfixes_query_version(*this, 4, 0).sequence);
    if (has(xcb_composite_id))
        xcb_discard_reply(*this, xcb_composite_query_version(*this, 0, 4).sequence);
    if (has(xcb_damage_id))
        xcb_discard_reply(*this, xcb_damage_query_version(*this, 1, 1).sequence);
    if (has(xcb_randr_id))
        xcb_discard_reply(*this, xcb_randr_query_version(*this, 1, 5).sequence);
    m_formats = reply(xcb_render_query_pict_formats_reply, xcb_render_query_pict_formats(*this));
}

bool XConnection::has(xcb_extension_t& extension) const
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(*this, &extension);
    return data && data->present;
}

bool XConnection::has_compositing_manager()
{
    const xcb_atom_t selection = atom("_NET_WM_CM_S" + std::to_string(m_screen_number));
    const auto answer = reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(*this, selection));
    return answer && answer->owner != XCB_NONE;
}

std::vector<Reply<xcb_generic_event_t>> XConnection::take_events() const
{
    reply(xcb_get_input_focus_reply, xcb_get_input_focus(*this)); // Earlier events arrive before this reply.
    std::vector<Reply<xcb_generic_event_t>> events;
    // The round trip has already queued the events, so reading the queue alone is enough.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(*this))
        events.emplace_back(event);
    return events;
}

std::vector<Reply<xcb_generic_event_t>> XConnection::poll_events() const
{
    // Polling does not send what is still buffered, and without those requests the events they ask
    // for would not come.
    xcb_flush(*this);
    std::vector<Reply<xcb_generic_event_t>> events;
    while (xcb_generic_event_t* event = xcb_poll_for_event(*this))
        events.emplace_back(event);
    return events;
}

XDamage XConnection::watch_damage(xcb_window_t window) const
{
    XDamage damage(*this);
    xcb_damage_create(*this, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    return damage;
}

bool XConnection::take_damage(const xcb_generic_event_t& event) const
{
    if (!has(xcb_damage_id) ||
        event_type(event) != xcb_get_extension_data(*this, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY)
        return false;
    // Emptying the whole damage region rearms the report, which comes only as the region turns
    // from empty to non-empty. Without this no further event would arrive.
    xcb_damage_subtract(*this, reinterpret_cast<const xcb_damage_notify_event_t&>(event).damage, XCB_NONE, XCB_NONE);
    return true;
}

xcb_atom_t XConnection::atom(const std::string& name)
{
    // A failed request leaves XCB_NONE in the map, so the next call asks the server again.
    xcb_atom_t& known = m_atoms[name];
    if (known != XCB_NONE)
        return known;
    if (const auto answer = reply(xcb_intern_atom_reply, xcb_intern_atom(*this, false, name.size(), name.c_str())))
        known = answer->atom;
    return known;
}

Reply<xcb_get_property_reply_t> XConnection::property(xcb_window_t window, const char* name)
{
    return reply(xcb_get_property_reply,
                 xcb_get_property(*this, false, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, max_property_words));
}

std::vector<uint32_t> XConnection::numbers(xcb_window_t window, const char* name)
{
    const auto answer = property(window, name);
    // A missing property has format 0 and so gives an empty list too. With format 32, value_len
    // counts values rather than bytes.
    if (!answer || answer->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    return {values, values + answer->value_len};
}

std::string XConnection::text(xcb_window_t window, const char* name)
{
    const auto answer = property(window, name);
    if (!answer || answer->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(answer.get())), answer->value_len};
}

XPicture XConnection::picture_with_format(xcb_drawable_t drawable, xcb_render_pictformat_t format, bool tiled) const
{
    XPicture picture(*this);
    // The values must stand in the order of their mask bits, repeat before subwindow mode.
    const uint32_t values[] = {tiled ? XCB_RENDER_REPEAT_NORMAL : XCB_RENDER_REPEAT_NONE,
                               XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS};
    xcb_render_create_picture(*this, picture, drawable, format, XCB_RENDER_CP_REPEAT | XCB_RENDER_CP_SUBWINDOW_MODE,
                              values);
    return picture;
}

XPicture XConnection::make_picture(xcb_drawable_t drawable, xcb_visualid_t visual, bool tiled) const
{
    const xcb_render_pictvisual_t* found = xcb_render_util_find_visual_format(m_formats.get(), visual);
    // Format 0 is no valid format: the server refuses the picture, while the caller still gets an
    // id.
    return picture_with_format(drawable, found ? found->format : 0, tiled);
}

XPicture XConnection::make_argb_picture(xcb_pixmap_t pixmap, bool tiled) const
{
    const auto* found = xcb_render_util_find_standard_format(m_formats.get(), XCB_PICT_STANDARD_ARGB_32);
    return picture_with_format(pixmap, found ? found->id : 0, tiled);
}

XPicture XConnection::window_contents(xcb_window_t window, xcb_visualid_t visual) const
{
    const XPixmap pixmap(*this); // The picture keeps it alive.
    // The name stands for the pixmap the window has now; a resize gives the window a new one, so
    // the picture has to be made again.
    xcb_composite_name_window_pixmap(*this, window, pixmap);
    return make_picture(pixmap, visual);
}

XPicture XConnection::root_background(const Rect& part) const
{
    // No request reads a window's background, but a redirected window whose background is its parent's is painted
    // with it as it is mapped, and its pixmap keeps that after the window is gone. Lowest of all windows, it shows
    // nothing that the root does not show already.
    const xcb_window_t window = xcb_generate_id(*this);
    const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, true};
    // The depth is copied from the root because a parent-relative background requires equal
    // depths. Override-redirect keeps a window manager from intercepting the mapping.
    xcb_create_window(*this, XCB_COPY_FROM_PARENT, window, root(), int16_t(part.x), int16_t(part.y),
                      uint16_t(part.width), uint16_t(part.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    const uint32_t lowest = XCB_STACK_MODE_BELOW;
    // Lowered before it is mapped, so that it does not cover other windows even briefly.
    xcb_configure_window(*this, window, XCB_CONFIG_WINDOW_STACK_MODE, &lowest);
    xcb_map_window(*this, window);
    XPicture background = window_contents(window, m_screen->root_visual);
    xcb_destroy_window(*this, window);
    return background;
}

XPixmap XConnection::make_argb_pixmap(int width, int height) const
{
    XPixmap pixmap(*this);
    xcb_create_pixmap(*this, 32, pixmap, root(), width, height);
    return pixmap;
}

XRegion XConnection::make_region(const std::vector<Rect>& rectangles) const
{
    std::vector<xcb_rectangle_t> converted(rectangles.size());
    // Sizes become unsigned 16-bit numbers, so a width of -5 would turn into 65531; empty
    // rectangles must be dropped beforehand.
    std::transform(rectangles.begin(), rectangles.end(), converted.begin(), [](Rect rect) { return rect.to_x(); });
    XRegion region(*this);
    xcb_xfixes_create_region(*this, region, converted.size(), converted.data());
    return region;
}

std::vector<Rect> XConnection::monitors() const
{
    if (!is_usable())
        return {};
    std::vector<Rect> monitors;
    for (const monitor_order::Monitor& monitor : monitor_order::list(*this, root()))
        monitors.push_back({monitor.x, monitor.y, monitor.width, monitor.height});
    return monitors;
}

} // namespace deskmedia
