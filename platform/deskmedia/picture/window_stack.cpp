/*
 * Keeps the root's child windows in stacking order, bottom first, without asking the server for
 * the whole stack at each look. The constructor reads the stack once, and follow() then applies
 * the root's events to it in the order in which they arrive. What events do not tell is asked for
 * later: visible_windows() first completes new entries, then has find_marks() search the shown
 * ones for the capture mark. Shapes are fetched when shape_of() first needs them, and kept until
 * an event makes them stale. A window's mark has three states: set, not set, and not known yet.
 */
#include "platform/deskmedia/picture/window_stack.h"

#include "platform/desktop/x11/capture_mark.h"

#include <xcb/shape.h>

#include <algorithm>

namespace deskmedia {
namespace {

/// Window managers put a window into up to two windows of their own.
constexpr int max_frame_depth = 3;

// X gives the outer corner but the inner size, so only the size grows: 100 by 50 with a border of
// 2 becomes 104 by 54 at the same x and y.
Rect with_border(int x, int y, int width, int height, int border)
{
    return {x, y, width + 2 * border, height + 2 * border};
}

// The remaining fields keep their defaults until an event or ask_about() fills them in.
WindowStack::Window window_at(xcb_window_t id, const Rect& rect, int border)
{
    WindowStack::Window window;
    window.id = id;
    window.rect = rect;
    window.border = border;
    return window;
}

} // namespace

WindowStack::WindowStack(XConnection& x) : m_x(x)
{
    // The server lists children from bottom to top, which is the order of m_windows. They are
    // entered before ask_about() runs, because it fills in only windows that it finds there.
    const std::vector<xcb_window_t> ids = children_of({m_x.root()});
    for (const xcb_window_t id : ids)
        m_windows.push_back(window_at(id, {}, 0));
    ask_about(ids);
}

// Inserting or erasing invalidates the iterator, so callers that move a window copy it first and
// look up its sibling after the erasure.
WindowStack::Windows::iterator WindowStack::find(xcb_window_t id)
{
    return std::find_if(m_windows.begin(), m_windows.end(), [id](const Window& window) { return window.id == id; });
}

// The server puts a created or reparented window above its siblings. One that is known already is
// replaced, so no id is listed twice, as when the first query has listed a window whose creation
// event is still queued.
void WindowStack::add_on_top(const Window& window)
{
    if (const auto known = find(window.id); known != m_windows.end())
        m_windows.erase(known);
    m_windows.push_back(window);
    m_unknown.push_back(window.id);
}

// Returns the window whose appearance on the screen may have changed, or nothing. Creation returns
// nothing because a new window is not mapped yet, and destruction because the server unmaps a
// mapped window first, which has been reported by its own event.
std::optional<xcb_window_t> WindowStack::follow(const xcb_generic_event_t& event)
{
    // Extensions get their event numbers when the server starts, so the shape event is recognised
    // by its offset from the first one. Zero stands for a server without the extension.
    const uint8_t shape_event = m_x.has(xcb_shape_id) ? xcb_get_extension_data(m_x, &xcb_shape_id)->first_event : 0;
    if (shape_event && event_type(event) == shape_event + XCB_SHAPE_NOTIFY) {
        const auto& change = reinterpret_cast<const xcb_shape_notify_event_t&>(event);
        // The next shape_of() fetches the shape again.
        m_shapes.erase(change.affected_window);
        return change.affected_window;
    }
    switch (event_type(event)) {
    case XCB_CREATE_NOTIFY: {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        // Only children of the root belong in the stack.
        if (created.parent != m_x.root())
            return {};
        Window window = window_at(
            created.window, with_border(created.x, created.y, created.width, created.height, created.border_width),
            created.border_width);
        window.override_redirect = created.override_redirect;
        add_on_top(window);
        return {};
    }
    case XCB_DESTROY_NOTIFY: {
        const auto& gone = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (const auto known = find(gone.window); known != m_windows.end())
            m_windows.erase(known);
        // The server may give the id to another window, which would otherwise inherit this shape.
        m_shapes.erase(gone.window);
        return {};
    }
    case XCB_MAP_NOTIFY: {
        const auto& shown = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        const auto known = find(shown.window);
        if (known == m_windows.end())
            return {};
        known->mapped = true;
        known->marked.reset(); // A frame may have been given to another window.
        return shown.window;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto& hidden = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        const auto known = find(hidden.window);
        if (known == m_windows.end())
            return {};
        // A hidden window stays in the list, since unmapping does not change its place in the
        // stacking order.
        known->mapped = false;
        return hidden.window;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const auto known = find(change.window);
        if (known == m_windows.end())
            return {};
        // Copied because the entry is erased and inserted again at its new height in the stack.
        Window window = *known;
        // Shapes are kept relative to the window, so a mere move leaves them valid and only
        // another size drops them. The stored size includes both borders: 104 equals a reported
        // 100 with a border of 2.
        if (window.rect.width != change.width + 2 * change.border_width ||
            window.rect.height != change.height + 2 * change.border_width)
            m_shapes.erase(window.id);
        window.rect = with_border(change.x, change.y, change.width, change.height, change.border_width);
        window.border = change.border_width;
        m_windows.erase(known);
        // No sibling below it means that the window is at the very bottom.
        if (change.above_sibling == XCB_NONE) {
            m_windows.insert(m_windows.begin(), window);
        } else {
            // The window goes right after the sibling that it lies on: in A, B, C, placing C above
            // A gives A, C, B. With an unknown sibling it goes on top.
            const auto sibling = find(change.above_sibling);
            m_windows.insert(sibling == m_windows.end() ? m_windows.end() : sibling + 1, window);
        }
        return window.id;
    }
    case XCB_GRAVITY_NOTIFY: {
        const auto& moved = reinterpret_cast<const xcb_gravity_notify_event_t&>(event);
        const auto known = find(moved.window);
        if (known == m_windows.end())
            return {};
        // Sent when the parent's new size moves a window; size, border and stacking stay as they
        // are.
        known->rect = {moved.x, moved.y, known->rect.width, known->rect.height};
        return moved.window;
    }
    case XCB_CIRCULATE_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_circulate_notify_event_t&>(event);
        const auto known = find(change.window);
        if (known == m_windows.end())
            return {};
        const Window window = *known;
        m_windows.erase(known);
        // Circulation knows two places only: the end of the list is the top, its beginning the
        // bottom.
        m_windows.insert(change.place == XCB_PLACE_ON_TOP ? m_windows.end() : m_windows.begin(), window);
        return window.id;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        if (change.parent == m_x.root()) {
            // The event carries no size, so the entry stays empty until visible_windows() asks for
            // its geometry.
            add_on_top(window_at(change.window, {change.x, change.y, 0, 0}, 0));
            return change.window;
        }
        const auto known = find(change.window);
        // Read before the entry is erased. A window that leaves the root is reported only if it
        // was listed as shown.
        const bool was_shown = known != m_windows.end() && known->mapped;
        if (known != m_windows.end())
            m_windows.erase(known);
        // The window that it went into holds another program's window now.
        if (const auto frame = find(change.parent); frame != m_windows.end())
            frame->marked.reset();
        return was_shown ? std::optional(change.window) : std::nullopt;
    }
    default:
        return {};
    }
}

void WindowStack::ask_about(std::vector<xcb_window_t> ids)
{
    // All questions go out before the first answer is awaited: a desktop has hundreds of hidden windows.
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> requests;
    requests.reserve(ids.size());
    for (const xcb_window_t id : ids)
        requests.emplace_back(xcb_get_window_attributes(m_x, id), xcb_get_geometry(m_x, id));
    for (size_t i = 0; i < ids.size(); ++i) {
        // Both replies are fetched before the window is looked up, so that none stays queued in
        // the connection when the window has left the list meanwhile.
        const auto attributes = m_x.reply(xcb_get_window_attributes_reply, requests[i].first);
        const auto geometry = m_x.reply(xcb_get_geometry_reply, requests[i].second);
        const auto known = find(ids[i]);
        if (known == m_windows.end())
            continue;
        if (!attributes || !geometry) { // Gone already; its DestroyNotify is on its way.
            m_windows.erase(known);
            continue;
        }
        known->visual = attributes->visual;
        // Input-only windows have no pixels, and visible_windows() leaves them out.
        known->input_output = attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        known->override_redirect = attributes->override_redirect;
        // The ancestor of these windows is the root, so viewable means the same as mapped here.
        known->mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        known->border = geometry->border_width;
        known->rect = with_border(geometry->x, geometry->y, geometry->width, geometry->height, geometry->border_width);
    }
}

// Returns copies, bottom first, so painting them in order puts the upper ones over the lower. The
// mark of a returned window can still be unknown, when its frame does not hold a program's window
// yet.
std::vector<WindowStack::Window> WindowStack::visible_windows()
{
    // This comes first, because the replies decide which windows count as shown and so need a look
    // for the mark. The list is emptied in the same step, so each entry is asked about once.
    if (!m_unknown.empty())
        ask_about(std::exchange(m_unknown, {}));
    std::vector<xcb_window_t> unmarked;
    for (const Window& window : m_windows) {
        // This tests whether the mark is unknown, not whether it is false: a window already found
        // to be unmarked is not asked about again.
        if (window.mapped && window.input_output && !window.marked)
            unmarked.push_back(window.id);
    }
    if (!unmarked.empty())
        find_marks(unmarked);

    std::vector<Window> windows;
    for (const Window& window : m_windows) {
        if (window.mapped && window.input_output)
            windows.push_back(window);
    }
    return windows;
}

// The place includes the border. Nothing is returned for a window that is not a child of the root.
std::optional<Rect> WindowStack::place_of(xcb_window_t top_level) const
{
    const auto known = std::find_if(m_windows.begin(), m_windows.end(),
                                    [top_level](const Window& window) { return window.id == top_level; });
    return known == m_windows.end() ? std::nullopt : std::optional(known->rect);
}

// Answers from what is known, without asking the server. Empty means either that the window is not
// in the stack or that its mark has not been determined.
std::optional<bool> WindowStack::is_marked(xcb_window_t top_level) const
{
    const auto known = std::find_if(m_windows.begin(), m_windows.end(),
                                    [top_level](const Window& window) { return window.id == top_level; });
    return known == m_windows.end() ? std::nullopt : known->marked;
}

// Lets visible_windows() notice a mark that a program sets on a window already shown. A mark that
// was found is kept, and hidden windows are left alone because mapping them resets theirs anyway.
void WindowStack::forget_marks()
{
    for (Window& window : m_windows) {
        // An unknown mark does not compare equal to false, so only windows judged unmarked are
        // reset.
        if (window.mapped && window.marked == false)
            window.marked.reset();
    }
}

/// Level by level for all the windows at once, so that a few round trips answer them all.
void WindowStack::find_marks(std::vector<xcb_window_t> top_levels)
{
    // levels[i] holds the windows under top_levels[i] that are to be asked at the current depth,
    // beginning with the top level itself. For a frame F around D around the program's window W,
    // the rounds ask F, then D, then W, and W's answer is stored for F.
    std::vector<std::vector<xcb_window_t>> levels;
    for (const xcb_window_t window : top_levels)
        levels.push_back({window});
    for (int depth = 0; depth <= max_frame_depth; ++depth) {
        std::vector<xcb_window_t> asked;
        // Leads each answer back to its top level: levels of {a, b}, {} and {c} give the questions
        // a, b, c with the owners 0, 0, 2.
        std::vector<size_t> owner;
        for (size_t i = 0; i < levels.size(); ++i) {
            for (const xcb_window_t window : levels[i]) {
                asked.push_back(window);
                owner.push_back(i);
            }
        }
        if (asked.empty())
            break;
        const std::vector<std::pair<bool, bool>> marks = marks_of(asked);
        std::vector<bool> marked(levels.size(), false);
        std::vector<bool> reached(levels.size(), false); // The program's own window.
        for (size_t j = 0; j < asked.size(); ++j) {
            // One marked window among several siblings marks the whole top level.
            marked[owner[j]] = marked[owner[j]] || marks[j].first;
            reached[owner[j]] = reached[owner[j]] || marks[j].second;
        }
        // Window managers leave override-redirect windows, such as menus, unframed and give them
        // no WM_STATE. They count as reached at once, or they would stay unknown and be searched
        // at each look.
        if (depth == 0) {
            for (size_t i = 0; i < levels.size(); ++i) {
                const auto known = find(top_levels[i]);
                reached[i] = reached[i] || (known != m_windows.end() && known->override_redirect);
            }
        }
        std::vector<size_t> deeper;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (reached[i]) {
                // Only a top level whose search has ended gets an answer, and its emptied level
                // keeps it out of the later rounds.
                if (const auto known = find(top_levels[i]); known != m_windows.end())
                    known->marked = marked[i];
                levels[i].clear();
            } else {
                deeper.push_back(i);
            }
        }
        // Going down all of the unfinished ones at once.
        std::vector<xcb_window_t> parents;
        std::vector<size_t> parent_owner;
        for (const size_t i : deeper) {
            for (const xcb_window_t window : levels[i]) {
                parents.push_back(window);
                parent_owner.push_back(i);
            }
            // Emptied once its windows are noted as parents, so that the next round asks their
            // children alone.
            levels[i].clear();
        }
        std::vector<xcb_query_tree_cookie_t> requests;
        requests.reserve(parents.size());
        for (const xcb_window_t parent : parents)
            requests.push_back(xcb_query_tree(m_x, parent));
        for (size_t j = 0; j < parents.size(); ++j) {
            if (const auto tree = m_x.reply(xcb_query_tree_reply, requests[j])) {
                const xcb_window_t* first = xcb_query_tree_children(tree.get());
                // Children of several parents gather in the level of their common top level. A
                // parent that is gone adds none.
                levels[parent_owner[j]].insert(levels[parent_owner[j]].end(), first, first + tree->children_len);
            }
        }
    }
    // A window manager's frame that does not hold its program's window yet stays unknown, to be asked again next
    // time, or the window that is put into it would go unrecognised. Until then it is not taken for one of ours.
}

// Returns the parts in root coordinates, clipped to the window's rectangle. The list is empty if
// the shape leaves nothing to see.
std::vector<Rect> WindowStack::shape_of(const Window& window)
{
    auto known = m_shapes.find(window.id);
    if (known == m_shapes.end()) {
        std::vector<Rect> parts;
        const auto shape = m_x.has(xcb_shape_id)
                               ? m_x.reply(xcb_shape_get_rectangles_reply,
                                           xcb_shape_get_rectangles(m_x, window.id, XCB_SHAPE_SK_BOUNDING))
                               : nullptr;
        // Asks for the shape events that make follow() drop the stored shape; without them a later
        // change would go unnoticed.
        if (m_x.has(xcb_shape_id))
            xcb_shape_select_input(m_x, window.id, true);
        if (shape) {
            for (auto it = xcb_shape_get_rectangles_rectangles_iterator(shape.get()); it.rem; xcb_rectangle_next(&it))
                parts.push_back({it.data->x, it.data->y, it.data->width, it.data->height});
        } else {
            // Without a shape the window is its whole rectangle, whose size already includes the
            // border.
            parts.push_back({-window.border, -window.border, window.rect.width, window.rect.height});
        }
        known = m_shapes.emplace(window.id, std::move(parts)).first;
    }
    std::vector<Rect> parts;
    for (const Rect& relative : known->second) {
        // Shapes count from the inner corner, hence the border is added. For a window at 50, 40
        // with a border of 2, a part at -2, -2 moves by 52, 42 and lands at 50, 40. Clipping is
        // needed because a shape may reach beyond its window.
        const Rect part =
            relative.moved(window.rect.x + window.border, window.rect.y + window.border).intersected(window.rect);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// Keeps the order of the parents, and the stacking order within each. A parent that no longer
// exists contributes nothing.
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

// Gives one pair for each window, in the order asked, which find_marks() relies on to match them
// by index. The first value says whether the window is marked, the second whether it is the
// program's own window, where the search may end.
std::vector<std::pair<bool, bool>> WindowStack::marks_of(const std::vector<xcb_window_t>& windows)
{
    const xcb_atom_t mark = m_x.atom(platform::x11::capture_mark);
    const xcb_atom_t state = m_x.atom("WM_STATE");
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> requests;
    requests.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        // A length of zero asks for no contents: the reply's type alone tells whether the property
        // exists.
        requests.emplace_back(xcb_get_property(m_x, false, window, mark, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                              xcb_get_property(m_x, false, window, state, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    }
    std::vector<std::pair<bool, bool>> found;
    for (const auto& [mark_request, state_request] : requests) {
        const auto has_mark = m_x.reply(xcb_get_property_reply, mark_request);
        const auto has_state = m_x.reply(xcb_get_property_reply, state_request);
        const bool marked = has_mark && has_mark->type != XCB_NONE;
        // A mark ends the search even without WM_STATE. A window that is gone counts as neither
        // marked nor reached.
        found.emplace_back(marked, marked || (has_state && has_state->type != XCB_NONE));
    }
    return found;
}

} // namespace deskmedia
