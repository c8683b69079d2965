#pragma once

#include <QRect>

enum capture_handle {
    handle_none,
    handle_top_left,
    handle_top_right,
    handle_bottom_left,
    handle_bottom_right,
    handle_left,
    handle_top,
    handle_right,
    handle_bottom,
};

enum capture_state {
    state_none,      ///< Nothing is chosen yet.
    state_selecting, ///< The first drag is under way.
    state_selected,  ///< At rest. It can be moved and resized, but not drawn anew.
    state_moving,
    state_stretching,
};

/// The region of a screenshot, as the user draws, moves and resizes it. It never leaves the screen.
class capture_selection
{
public:
    explicit capture_selection(QSize screen) : screen(screen) {}

    void press(QPoint point);
    void drag_to(QPoint point);
    void release(QPoint point);

    capture_state get_state() const { return state; }
    QRect get_current_rect() const;
    bool is_in_selection(QPoint point) const { return get_current_rect().contains(point); }
    QRect handle_rect(capture_handle handle) const;
    capture_handle hit_handle(QPoint point) const;

private:
    QPoint on_screen(QPoint point) const;
    QRect get_move_rect() const;
    QRect get_stretch_rect() const;

    const QSize screen;
    capture_state state = state_none;
    QRect selection_rect; ///< As it was before the drag that is under way.
    capture_handle pressed_handle = handle_none;
    QPoint move_start_point;
    QPoint move_point;
};

/// The pointer stops on the last row and column of a screen of `screen` pixels, and a selection that reaches them
/// takes them in: a point there is moved onto the screen's far edge, so that a drag into a corner takes the whole
/// screen.
QPoint taking_last_pixels(QPoint point, QSize screen);

/// The rectangle between two points, at least one pixel wide and high.
QRect rect_from_points(QPoint a, QPoint b);

/// A rectangle in Qt's pixels scaled to device pixels by its corners, each rounded: at a fractional scale one that
/// reaches the edge of an overlay reaches the last pixel of its monitor, or a part of a pixel beyond it.
QRect scaled_by_corners(const QRect& rect, qreal ratio);

/// Where the tool bar goes: right of the selection, else left of it, else inside; whole in `room`, the part of the
/// screen that is left to it.
QPoint tool_bar_position(const QRect& selection, const QRect& room, QSize tool_bar);

/// Where the Close button goes: below the selection's right end, in `room` as above, and beside `tool_bar` where that
/// lies there. Save follows to its right; both take `buttons`.
QPoint buttons_position(const QRect& selection, const QRect& room, QSize buttons, const QRect& tool_bar);
