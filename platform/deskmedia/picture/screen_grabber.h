#pragma once

#include "platform/deskmedia/picture/grabber.h"
#include "platform/deskmedia/picture/monitor_order.h"
#include "platform/deskmedia/picture/window_stack.h"

#include <optional>

namespace deskmedia {

/// Reads one monitor, without the windows that are marked to stay out of recordings. Where none of them is, or has
/// just been, the monitor is read as one image. Otherwise the screen is copied, and where such a window is the copy is
/// painted again from the wallpaper and the other windows, which are then redirected. The windows are known from the
/// root's events.
class ScreenGrabber : public Grabber
{
public:
    /// An index into XConnection::monitors(): the monitor there when it is first read, which is then read wherever
    /// it comes in the list and wherever it stands. While there is no such monitor, or it has another size than
    /// then, nothing is read.
    explicit ScreenGrabber(size_t monitor);

    void look_around() override;
    bool reads_composited() const override { return m_composited; }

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
    bool read(Image& image, const Rect& place) override;
    void paint(Canvas& canvas, const Rect& place) override;

    /// Whether a marked window, or the place where one has just been, lies in the picture.
    bool must_paint_out(const Rect& place);
    /// The windows under ours in the picture, which must paint again what ours covered once they are redirected.
    std::vector<Beneath> beneath(const Rect& place);
    void cover_unpainted(const Canvas& canvas, const Rect& place);
    /// Whether the root's pixels are BGRA as they are, so that no canvas is needed to read them.
    bool root_reads_as_bgra() const;

    /// A marked window's shape, had it moved to `rect`.
    std::vector<Rect> shape_at(xcb_window_t window, const Rect& rect) const;
    void add_trace(std::vector<Rect> parts);
    /// Traces a window that has just been mapped if it is marked.
    void trace_if_marked(xcb_window_t window);
    std::vector<Rect> area_to_repaint(const Windows& windows, const Rect& place);
    void keep_bare_desktop(const Canvas& canvas, const Rect& place, const Windows& windows,
                           const std::vector<Rect>& area);
    void start_backdrop(const Canvas& canvas, const Rect& place, const XRegion& bare);
    void paint_wallpaper(const Canvas& canvas, const Rect& place);
    /// Whether the screen, where `bare` shows the desktop, shows the picture that the wallpaper property names. Not
    /// every compositing manager paints it: some paint black. Unknown where nothing is bare.
    std::optional<bool> shows_wallpaper(const Canvas& canvas, const Rect& place, const XRegion& bare);
    void paint_window(const Canvas& canvas, const Rect& place, const WindowStack::Window& window, const XRegion& area);
    void watch_only(const std::vector<xcb_window_t>& windows);

    const size_t m_monitor;
    std::vector<monitor_order::Monitor> m_monitors; ///< As last asked.
    std::optional<monitor_order::Monitor> m_followed;
    /// Asked right after the copy of the screen that the picture is painted from.
    std::optional<xcb_get_geometry_cookie_t> m_root_after_copy;
    std::optional<WindowStack> m_stack; ///< Only where marked windows can be left out.
    bool m_can_exclude = false;
    bool m_redirected = false;
    bool m_direct = false;
    bool m_composited = false;
    Clock::time_point m_last_look;
    size_t m_look_step = 0;
    std::optional<uint32_t> m_wallpaper; ///< The pixmap that the wallpaper property names, once asked.
    std::vector<Trace> m_traces;
    /// The marked windows of the previous look, where they were: one that is hidden right after the copy is in it.
    std::map<xcb_window_t, Marked> m_marked;
    std::map<xcb_window_t, std::optional<XDamage>> m_watched;
    std::optional<Backdrop> m_backdrop; ///< Stands in for a wallpaper that cannot be had.
    bool m_wallpaper_changed = false;
    std::optional<bool> m_wallpaper_shown; ///< Whether the compositing manager paints the wallpaper, as last seen.
    Clock::time_point m_wallpaper_judged;
};

} // namespace deskmedia
