#pragma once

#include "platform/deskmedia/picture/grabber.h"
#include "platform/deskmedia/picture/monitor_order.h"
#include "platform/deskmedia/picture/window_stack.h"

#include <optional>

namespace deskmedia {

/// Reads one monitor, without the windows that are marked to stay out of recordings: the screen is copied, and where
/// such a window is, or has just been, the copy is painted again from the wallpaper and the other windows.
class ScreenGrabber : public Grabber
{
public:
    /// An index into XConnection::monitors(): the monitor there when it is first read, which is then read wherever
    /// it comes in the list. While there is no such monitor, or it is not as it was then, nothing is read.
    explicit ScreenGrabber(size_t monitor);

private:
    /// A part of the desktop that may show a marked window.
    struct Trace {
        std::vector<Rect> parts;
        Clock::time_point seen;
        bool fresh = true; ///< Seen since the previous frame began.
    };
    struct Marked {
        Rect rect;
        std::vector<Rect> shape;
    };
    /// What the desktop showed where no window was, when it was last seen so.
    struct Backdrop {
        Rect place;
        XPicture picture;
        Clock::time_point read; ///< When it was started from the wallpaper.
    };
    using Windows = std::vector<WindowStack::Window>;

    Rect locate() override;
    bool handle(const xcb_generic_event_t& event) override;
    void paint(Canvas& canvas, const Rect& place) override;

    /// A marked window's shape, had it moved to `rect`.
    std::vector<Rect> shape_at(xcb_window_t window, const Rect& rect) const;
    void add_trace(std::vector<Rect> parts);
    std::vector<Rect> area_to_repaint(const Windows& windows, const Rect& place);
    void keep_bare_desktop(const Canvas& canvas, const Rect& place, const Windows& windows,
                           const std::vector<Rect>& area);
    void start_backdrop(const Canvas& canvas, const Rect& place, const XRegion& bare);
    void paint_wallpaper(const Canvas& canvas, const Rect& place);
    void paint_window(const Canvas& canvas, const Rect& place, const WindowStack::Window& window, const XRegion& area);
    void watch_only(const std::vector<xcb_window_t>& windows);

    const size_t m_monitor;
    std::optional<monitor_order::Monitor> m_followed;
    WindowStack m_stack;
    bool m_can_exclude = false;
    bool m_composited = false;
    std::vector<Trace> m_traces;
    /// The marked windows of the previous look, where they were: one that is hidden right after the copy is in it.
    std::map<xcb_window_t, Marked> m_marked;
    std::map<xcb_window_t, std::optional<XDamage>> m_watched;
    std::optional<Backdrop> m_backdrop; ///< Stands in for a wallpaper that cannot be had.
    bool m_wallpaper_changed = false;
};

} // namespace deskmedia
