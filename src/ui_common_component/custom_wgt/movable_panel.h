/*
 * Adds dragging and style-sheet painting to a Qt widget class given as Base. Each press is handed
 * to m_drag, moves reach it only while m_movable is set, and releasing the left button ends the
 * drag. The mouse handlers then pass the event on to Base.
 */
#pragma once

#include "platform/desktop/window_drag.h"
#include "styled_background.h"

/// What base_wgt and base_dlg share: the style sheet's background is painted, and the mouse can drag the widget.
template <typename Base>
class movable_panel : public Base
{
public:
    explicit movable_panel(QWidget* parent) : Base(parent) {}

    void set_movable(bool movable) { m_movable = movable; }
    bool is_movable() const { return m_movable; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_drag.press(this, event);
        Base::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Checked on each move, so set_movable takes effect even in the middle of a drag.
        if (m_movable)
            m_drag.follow(this, event);
        Base::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_drag.release();
        Base::mouseReleaseEvent(event);
    }

    void paintEvent(QPaintEvent*) override { paint_styled_background(this); }

private:
    platform::window_drag m_drag;
    bool m_movable = false;
};
