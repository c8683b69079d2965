#pragma once

#include "platform/deskmedia/picture/canvas.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace deskmedia {

/// Where windows of ours over a monitor stand, as they go along with it when it moves: the monitor's picture is read
/// only where they are, since its old place no longer shows them and its new one does not yet. Set from any thread.
class PictureHold
{
public:
    /// They stand with the monitor at this point of the desktop. Until the first call, the monitor is read wherever it
    /// is. Where a compositing manager paints the screen, the first picture after a move is taken only once it shows
    /// `shown`, a window of theirs, as it stands now (none when 0).
    void windows_at(int x, int y, uint32_t shown = 0)
    {
        m_shown = shown;
        m_at = pack(x, y);
        m_followed = true;
    }
    /// They are on their way: nothing is read until windows_at().
    void windows_moving()
    {
        m_at = moving;
        ++m_moves;
    }

    /// No windows follow the monitor any more.
    void forget()
    {
        m_followed = false;
        m_at = moving;
    }

    /// Whether a monitor at `x, y` must keep its previous picture.
    bool keeps_at(int x, int y) const { return m_followed && m_at != pack(x, y); }
    /// Changes as the windows set out, so that a picture that was begun before is not given either.
    uint64_t moves() const { return m_moves; }
    /// The window that a picture after a move must show where it stands; 0 when none is known.
    uint32_t shown_window() const { return m_shown; }

private:
    static constexpr uint64_t moving = ~uint64_t(0);
    static uint64_t pack(int x, int y) { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }

    std::atomic<bool> m_followed = false;
    std::atomic<uint64_t> m_at = moving;
    std::atomic<uint64_t> m_moves = 0;
    std::atomic<uint32_t> m_shown = 0;
};

/// Reads the pictures of a monitor or a window, over a connection of its own, on one thread.
class Grabber
{
public:
    using Clock = std::chrono::steady_clock;

    /// Gives an image of a size to read into.
    using ImageFor = std::function<Image&(const Rect& size)>;

    struct Picture {
        Rect place;            ///< On the desktop; empty when there is nothing to show now.
        Image* read = nullptr; ///< The image that holds the new picture; null when the previous one still holds.
        uint64_t moves = 0;    ///< The hold's moves() as the new picture was begun.
    };

    virtual ~Grabber() = default;

    /// Waits for no answer of the server but the picture's own. Where `hold` keeps the previous picture, that one
    /// holds, and so it does for a read during which the windows set out; for half a second at most.
    Picture grab(const ImageFor& image_for, const PictureHold& hold);

    /// Between two pictures, when there is time: asks the server what it does not say by itself.
    virtual void look_around() {}

    /// Whether the alpha of the pictures read says nothing, so that they are to be drawn opaque.
    virtual bool reads_opaque() const { return false; }

    /// Whether what is read is what a compositing manager has painted, which shows a window that has moved only once
    /// it has painted again.
    virtual bool reads_composited() const { return false; }

    const XConnection& connection() const { return m_x; }

protected:
    /// Where the picture is now; empty when it cannot be read.
    virtual Rect locate() = 0;

    /// Sees every event but damage. Answers whether the picture may have changed.
    virtual bool handle(const xcb_generic_event_t& event) = 0;

    /// Reads the picture at `place` into the image, which has its size. False when that fails.
    virtual bool read(Image& image, const Rect& place);

    virtual void paint(Canvas& canvas, const Rect& place) = 0;

    /// Takes the events that have come in. Those that the server sent before an answer come before it.
    void handle_events();

    /// Takes the events that the server has sent up to this moment, which costs a round trip.
    void handle_events_up_to_now();

    /// Has the picture read again whenever this window changes.
    std::optional<XDamage> watch(xcb_window_t window) const;

    /// A window that is about to be redirected, in its own coordinates (those of its inside, without the border).
    struct Beneath {
        xcb_window_t window = XCB_NONE;
        Rect part;                ///< Of the window, border included, that matters.
        std::vector<Rect> hidden; ///< By windows that stay over it in the picture.
    };
    /// A window that has just been redirected starts as a copy of the screen, with whatever covered it, and its program
    /// is asked to paint those parts again. Called right before the redirection: follows each of these windows from
    /// then on, until the parts of `part` that the screen did not show of it, less `hidden`, have been painted.
    void expect_repaint(const std::vector<Beneath>& windows);
    /// Called right after the redirection: waits, up to a bound, until those parts have been painted. The events that
    /// come meanwhile are taken.
    void wait_for_repaint();
    bool awaits_repaint() const { return !m_repaints.empty() || m_repaint_unseen; }
    /// A window that no longer shows paints everything anew when it shows again.
    void forget_repaint(xcb_window_t window);
    /// What is still to be painted again, for each window in its own coordinates. Costs a round trip.
    std::vector<std::pair<xcb_window_t, std::vector<Rect>>> left_to_repaint();
    /// Paints over `parts` of the canvas, which shows the desktop at `place`, what is beside them: for a window whose
    /// program is slow to paint, its frames show neither black nor what covered it, until it has painted.
    void paint_stand_in(const Canvas& canvas, const Rect& place, const std::vector<Rect>& parts) const;

    /// Paints the canvas at this size and reads it.
    bool read_canvas(Image& image, const Rect& place);

    XConnection m_x;

private:
    void handle_all(const std::vector<Reply<xcb_generic_event_t>>& events);
    bool keeps_previous(const PictureHold& hold, const Rect& place);
    /// Whether the picture waits for a compositing manager to paint again, after a picture that did not yet show our
    /// windows where they have moved.
    bool awaits_paint();
    void await_paint();
    /// Whether the picture just read into `image` may be given after our windows have moved: without a compositing
    /// manager the screen shows them where the server has them. Under one it must show the hold's window as that
    /// stands, and so must those that follow it for half a second; where nothing of the window can be told, the first
    /// must have been read after a painting of the manager. Each waits half a second at most.
    bool shows_moved_windows(const Image& image, const Rect& place, const PictureHold& hold, uint64_t moves);
    enum class Shown { yes, no, unknown };
    /// Whether the picture shows every opaque pixel of the window as it is now painted, at the place where the
    /// window stands. Unknown where the window has none in the picture, or cannot be read.
    Shown shows_window(const Image& image, const Rect& place, xcb_window_t window);
    bool is_repaint(const xcb_generic_event_t& event) const;

    struct Repaint {
        xcb_window_t window;
        XDamage damage;
        XRegion left; ///< In the window's coordinates.
    };
    std::vector<Repaint> m_repaints;
    bool m_repaint_unseen = false; ///< Redirected without damage reports: only a moment can be given.

    std::optional<Canvas> m_canvas;
    Clock::time_point m_last_read;
    Rect m_last_place;
    bool m_changed = true;
    uint64_t m_moves_read = 0; ///< The hold's moves() as the newest picture was begun.
    /// The compositing manager's next painting is awaited since this moment.
    std::optional<Clock::time_point> m_paint_awaited;
    bool m_damaged = false; ///< Since the painting began to be awaited.
    /// Since the first picture after our windows moved that did not yet show them at their new place.
    std::optional<Clock::time_point> m_unshown_since;
    bool m_painted_since_move = false; ///< A painting of the compositing manager has been awaited since the move.
    Clock::time_point m_checked_until; ///< The pictures up to then are looked at as the first after a move is.
    std::optional<Clock::time_point> m_kept_since; ///< While the hold keeps the previous picture.
};

} // namespace deskmedia
