#pragma once

#include "platform/deskmedia/picture/canvas.h"

#include <chrono>

namespace deskmedia {

/// Reads the pictures of a monitor or a window, over a connection of its own.
class Grabber
{
public:
    using Clock = std::chrono::steady_clock;

    struct Picture {
        Rect place;                      ///< On the desktop; empty when there is nothing to show now.
        const uint8_t* pixels = nullptr; ///< As from Canvas::read(); null when the previous ones still hold.
    };

    virtual ~Grabber() = default;

    Picture grab();
    const XConnection& connection() const { return m_x; }

protected:
    /// Where the picture is now; empty when it cannot be read.
    virtual Rect locate() = 0;

    /// Sees every event but damage. Answers whether the picture may have changed.
    virtual bool handle(const xcb_generic_event_t& event) = 0;

    virtual void paint(Canvas& canvas, const Rect& place) = 0;

    /// Takes the events up to this moment.
    void handle_events();

    /// Has the picture read again whenever this window changes.
    std::optional<XDamage> watch(xcb_window_t window) const;

    /// A window that has just been redirected starts as a copy of the screen, with whatever covered it. This gives
    /// its program a moment to paint those parts.
    void wait_for_repaint();

    XConnection m_x;

private:
    std::optional<Canvas> m_canvas;
    Clock::time_point m_last_read;
    bool m_changed = true;
};

} // namespace deskmedia
