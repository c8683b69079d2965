#pragma once

#include "platform/deskmedia/picture/x_connection.h"

#include <chrono>

namespace deskmedia {

/// Finds the root's visible children, and which of them hold a window that is marked to stay out of recordings.
class WindowStack
{
public:
    struct Window {
        xcb_window_t id = XCB_NONE;
        xcb_visualid_t visual = XCB_NONE;
        Rect rect; ///< With its border.
        int border = 0;
        bool marked = false;
    };

    explicit WindowStack(XConnection& x) : m_x(x) {}

    /// Bottom-most first.
    std::vector<Window> visible_windows();

    /// To be called when a window appears: a frame may have been given to another window.
    void forget_marks() { m_marks.clear(); }

    /// Whether this child of the root, visible or not, is marked or is the frame of a marked window.
    bool is_marked(xcb_window_t top_level);

    /// The rectangles of the desktop that make up the window.
    std::vector<Rect> shape_of(const Window& window) const;

private:
    std::vector<xcb_window_t> children_of(const std::vector<xcb_window_t>& parents) const;
    bool any_has(const std::vector<xcb_window_t>& windows, const char* property);

    XConnection& m_x;
    std::map<xcb_window_t, bool> m_marks;
    std::chrono::steady_clock::time_point m_marks_expire;
};

} // namespace deskmedia
