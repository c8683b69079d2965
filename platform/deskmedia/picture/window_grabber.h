#pragma once

#include "platform/deskmedia/picture/grabber.h"

namespace deskmedia {

/// Reads one window, without its frame, from its own pixmap: it is whole while covered or partly off the screen.
class WindowGrabber : public Grabber
{
public:
    explicit WindowGrabber(xcb_window_t window);

private:
    Rect locate() override;
    bool handle(const xcb_generic_event_t& event) override;
    bool read(Image& image, const Rect& place) override;
    void paint(Canvas& canvas, const Rect& place) override;
    bool reads_opaque() const override { return m_depth == opaque_depth; }

    /// The depths whose pixmaps the server hands out as they are, four bytes a pixel: without alpha, and with it.
    static constexpr int opaque_depth = 24;
    static constexpr int alpha_depth = 32;

    xcb_window_t m_window; ///< None once it is destroyed: the server gives its id to other windows.
    std::optional<XDamage> m_damage;
    xcb_visualid_t m_visual = XCB_NONE;
    int m_border = 0;
    int m_depth = 0;
};

struct ListedWindow {
    xcb_window_t id = XCB_NONE;
    std::string name; ///< The title, numbered where several windows have the same.
};

/// The application windows that can be captured, oldest first.
std::vector<ListedWindow> list_windows();

} // namespace deskmedia
