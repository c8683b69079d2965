#include "platform/deskmedia/picture/window_stack.h"

#include "platform/desktop/x11/capture_mark.h"

#include <xcb/shape.h>

namespace deskmedia {
namespace {

/// Window managers put a window into up to two windows of their own.
constexpr int max_frame_depth = 3;

/// A mark is normally set before its window is mapped. One that is set later is found after this time.
constexpr std::chrono::milliseconds mark_lifetime(400);

} // namespace

std::vector<WindowStack::Window> WindowStack::visible_windows()
{
    if (const auto now = std::chrono::steady_clock::now(); now >= m_marks_expire) {
        forget_marks();
        m_marks_expire = now + mark_lifetime;
    }

    // All questions go out before the first answer is awaited: a desktop has hundreds of hidden windows.
    const std::vector<xcb_window_t> ids = children_of({m_x.root()});
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> requests;
    requests.reserve(ids.size());
    for (const xcb_window_t id : ids)
        requests.emplace_back(xcb_get_window_attributes(m_x, id), xcb_get_geometry(m_x, id));

    std::vector<Window> windows;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto attributes = m_x.reply(xcb_get_window_attributes_reply, requests[i].first);
        const auto geometry = m_x.reply(xcb_get_geometry_reply, requests[i].second);
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        const Rect rect = {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
        windows.push_back({ids[i], attributes->visual, rect, border, is_marked(ids[i])});
    }
    return windows;
}

bool WindowStack::is_marked(xcb_window_t top_level)
{
    if (const auto known = m_marks.find(top_level); known != m_marks.end())
        return known->second;
    std::vector<xcb_window_t> level = {top_level};
    for (int depth = 0; depth <= max_frame_depth && !level.empty(); ++depth) {
        const bool marked = any_has(level, platform::x11::capture_mark);
        if (marked || any_has(level, "WM_STATE")) { // The program's own window has been reached.
            m_marks.emplace(top_level, marked);
            return marked;
        }
        level = children_of(level);
    }
    // A window manager's frame that does not hold its program's window yet: ask again next time, or the window that
    // is put into it would go unrecognised until the answers expire.
    return false;
}

std::vector<Rect> WindowStack::shape_of(const Window& window) const
{
    const auto shape =
        m_x.has(xcb_shape_id)
            ? m_x.reply(xcb_shape_get_rectangles_reply, xcb_shape_get_rectangles(m_x, window.id, XCB_SHAPE_SK_BOUNDING))
            : nullptr;
    if (!shape)
        return {window.rect};
    std::vector<Rect> parts;
    for (auto it = xcb_shape_get_rectangles_rectangles_iterator(shape.get()); it.rem; xcb_rectangle_next(&it)) {
        const Rect part = Rect{it.data->x, it.data->y, it.data->width, it.data->height}
                              .moved(window.rect.x + window.border, window.rect.y + window.border)
                              .intersected(window.rect);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

std::vector<xcb_window_t> WindowStack::children_of(const std::vector<xcb_window_t>& parents) const
{
    std::vector<xcb_query_tree_cookie_t> requests;
    requests.reserve(parents.size());
    for (const xcb_window_t parent : parents)
        requests.push_back(xcb_query_tree(m_x, parent));
    std::vector<xcb_window_t> children;
    for (const auto request : requests) {
        if (const auto tree = m_x.reply(xcb_query_tree_reply, request)) {
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first, first + tree->children_len);
        }
    }
    return children;
}

bool WindowStack::any_has(const std::vector<xcb_window_t>& windows, const char* property)
{
    const xcb_atom_t name = m_x.atom(property);
    std::vector<xcb_get_property_cookie_t> requests;
    requests.reserve(windows.size());
    for (const xcb_window_t window : windows)
        requests.push_back(xcb_get_property(m_x, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    bool found = false;
    for (const auto request : requests) {
        const auto answer = m_x.reply(xcb_get_property_reply, request);
        found = found || (answer && answer->type != XCB_NONE);
    }
    return found;
}

} // namespace deskmedia
