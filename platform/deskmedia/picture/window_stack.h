#pragma once

#include "platform/deskmedia/picture/x_connection.h"

#include <chrono>

namespace deskmedia {

/// The root's children as they are stacked, followed through the root's events, and which of them hold a window that
/// is marked to stay out of recordings. The root's substructure events must be selected before the stack is made.
class WindowStack
{
public:
    struct Window {
        xcb_window_t id = XCB_NONE;
        xcb_visualid_t visual = XCB_NONE;
        Rect rect; ///< With its border.
        int border = 0;
        bool mapped = false;
        bool input_output = true;
        bool override_redirect = false; ///< A program's own window, never a window manager's frame.
        std::optional<bool> marked;     ///< Unknown until asked.
    };

    explicit WindowStack(XConnection& x);

    /// Follows an event of the root's substructure. Answers the window whose place, shape or visibility it changes.
    std::optional<xcb_window_t> follow(const xcb_generic_event_t& event);

    /// The windows that show, bottom-most first, with their marks. Asks only about windows that it does not know yet.
    std::vector<Window> visible_windows();

    /// Where a child of the root is as its events have it, without asking the server, which may know a later place.
    std::optional<Rect> place_of(xcb_window_t top_level) const;

    /// Whether a child of the root, visible or not, is marked or is the frame of a marked window, as far as known.
    std::optional<bool> is_marked(xcb_window_t top_level) const;

    /// Has the marks of the windows that show asked again, since a mark may come after its window.
    void forget_marks();

    /// The rectangles of the desktop that make up the window.
    std::vector<Rect> shape_of(const Window& window);

private:
    using Windows = std::vector<Window>;

    Windows::iterator find(xcb_window_t id);
    void add_on_top(const Window& window);
    void ask_about(std::vector<xcb_window_t> ids);
    void find_marks(std::vector<xcb_window_t> top_levels);
    std::vector<xcb_window_t> children_of(const std::vector<xcb_window_t>& parents) const;
    /// For each window: whether it has the mark, and whether it has either the mark or WM_STATE.
    std::vector<std::pair<bool, bool>> marks_of(const std::vector<xcb_window_t>& windows);

    XConnection& m_x;
    Windows m_windows;                                  ///< Bottom-most first.
    std::vector<xcb_window_t> m_unknown;                ///< Whose visual and class are still to be asked.
    std::map<xcb_window_t, std::vector<Rect>> m_shapes; ///< Relative to the window, without its border.
};

} // namespace deskmedia
