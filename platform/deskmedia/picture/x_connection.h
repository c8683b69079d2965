#pragma once

#include "platform/deskmedia/handle.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace deskmedia {

/// A reply or an event. A reply is null when its request failed, as for a window that has just vanished.
template <typename T>
using Reply = Handle<T, free>;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    Rect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    Rect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect intersected(const Rect& other) const;
    xcb_rectangle_t to_x() const { return {int16_t(x), int16_t(y), uint16_t(width), uint16_t(height)}; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

/// Owns a new id on the X server. Freeing one whose creation failed is an error that nobody minds.
template <auto Free>
class XResource
{
public:
    explicit XResource(xcb_connection_t* connection) : m_connection(connection), m_id(xcb_generate_id(connection)) {}
    XResource(XResource&& other) noexcept : m_connection(other.m_connection), m_id(std::exchange(other.m_id, 0)) {}
    ~XResource()
    {
        if (m_id)
            Free(m_connection, m_id);
    }

    operator uint32_t() const { return m_id; }

private:
    xcb_connection_t* m_connection;
    uint32_t m_id;
};

using XPixmap = XResource<xcb_free_pixmap>;
using XPicture = XResource<xcb_render_free_picture>;
using XRegion = XResource<xcb_xfixes_destroy_region>;
using XDamage = XResource<xcb_damage_destroy>;

/// A connection to the X server for one thread. Errors come back as events or null replies and never end the process;
/// the server takes back every redirection when the connection closes.
class XConnection
{
public:
    XConnection();

    operator xcb_connection_t*() const { return m_connection.get(); }

    /// Whether the server is there and has XRender and XFixes, without which nothing can be captured.
    bool is_usable() const { return m_formats && !xcb_connection_has_error(*this); }

    bool has(xcb_extension_t& extension) const;
    const xcb_screen_t& screen() const { return *m_screen; }
    xcb_window_t root() const { return m_screen->root; }
    bool has_compositing_manager();

    /// Waits for a reply: `x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, window))`.
    template <typename Fetch, typename Cookie>
    auto reply(Fetch fetch, Cookie cookie) const
    {
        auto* answer = fetch(*this, cookie, nullptr);
        return Reply<std::remove_pointer_t<decltype(answer)>>(answer);
    }

    /// Every event up to this moment.
    std::vector<Reply<xcb_generic_event_t>> take_events() const;

    /// The events that have come in, without waiting for any.
    std::vector<Reply<xcb_generic_event_t>> poll_events() const;

    /// Asks for one damage event at the window's next change; take_damage() asks for another.
    XDamage watch_damage(xcb_window_t window) const;
    bool take_damage(const xcb_generic_event_t& event) const;

    xcb_atom_t atom(const std::string& name);
    std::vector<uint32_t> numbers(xcb_window_t window, const char* property);
    std::string text(xcb_window_t window, const char* property);

    /// A picture of a window with what its children show, or of a pixmap.
    XPicture make_picture(xcb_drawable_t drawable, xcb_visualid_t visual, bool tiled = false) const;
    XPicture make_argb_picture(xcb_pixmap_t pixmap, bool tiled = false) const;

    /// A picture of all that a redirected window holds, its border included.
    XPicture window_contents(xcb_window_t window, xcb_visualid_t visual) const;

    /// A picture of the root window's own background over a part of the desktop, as the screen shows it where no
    /// window is, unless a compositing manager paints the desktop. The root's children must be redirected.
    XPicture root_background(const Rect& part) const;

    XPixmap make_argb_pixmap(int width, int height) const;
    XRegion make_region(const std::vector<Rect>& rectangles) const;

    /// The monitors, the primary one first.
    std::vector<Rect> monitors() const;

private:
    Reply<xcb_get_property_reply_t> property(xcb_window_t window, const char* name);
    XPicture picture_with_format(xcb_drawable_t drawable, xcb_render_pictformat_t format, bool tiled) const;

    int m_screen_number = 0;
    Handle<xcb_connection_t, xcb_disconnect> m_connection;
    const xcb_screen_t* m_screen = nullptr;
    Reply<xcb_render_query_pict_formats_reply_t> m_formats;
    std::map<std::string, xcb_atom_t> m_atoms;
};

inline int event_type(const xcb_generic_event_t& event)
{
    constexpr int sent_by_a_client = 0x80;
    return event.response_type & ~sent_by_a_client;
}

} // namespace deskmedia
