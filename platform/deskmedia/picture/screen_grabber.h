#pragma once

#include "platform/deskmedia/picture/grabber.h"
#include "platform/deskmedia/picture/window_stack.h"

namespace deskmedia {

/// Reads one monitor, without the windows that are marked to stay out of recordings: the screen is copied, and where
/// such a window is, or has just been, the copy is painted again from the wallpaper and the other windows.
class ScreenGrabber : public Grabber
{
public:
    /// An index into XConnection::monitors(). While there is no such monitor, nothing is read.
    explicit ScreenGrabber(size_t monitor);

private:
    /// A part of the desktop that may show a marked window.
    struct Trace {
        Rect rect;
        Clock::time_point seen;
        bool fresh = true; ///< Seen since the previous frame began.
    };
    using Windows = std::vector<WindowStack::Window>;

    Rect locate() override;
    bool handle(const xcb_generic_event_t& event) override;
    void paint(Canvas& canvas, const Rect& place) override;

    void add_trace(const Rect& rect);
    std::vector<Rect> area_to_repaint(const Windows& windows, const Rect& place);
    void paint_wallpaper(const Canvas& canvas, const Rect& place);
    void sample_bare_desktop(const Canvas& canvas, const Rect& place, const Windows& windows,
                             const std::vector<Rect>& area);
    void paint_window(const Canvas& canvas, const Rect& place, const WindowStack::Window& window, const XRegion& area);
    void watch_only(const std::vector<xcb_window_t>& windows);

    const size_t m_monitor;
    WindowStack m_stack;
    bool m_can_exclude = false;
    bool m_composited = false;
    std::vector<Trace> m_traces;
    /// The marked windows of the previous look, where they were: one that is hidden right after the copy is in it.
    std::map<xcb_window_t, Rect> m_marked_rects;
    std::map<xcb_window_t, std::optional<XDamage>> m_watched;
    std::optional<XPicture> m_desktop_colour; ///< Stands in for a wallpaper that cannot be had.
    bool m_desktop_sampled = false;
};

} // namespace deskmedia
