#pragma once

#include "platform/desktop/window_drag.h"

/// Makes `window` frameless and translucent around `card`, styles it, and centres it over the host's window.
void setUpCardWindow(QWidget* window, QWidget* card);

/// The frame of every update window: a white card with a shadow, which can be dragged.
template <class Base>
class CardWindow : public Base
{
public:
    using Base::Base;

protected:
    /// Call it once the form is built.
    void setCard(QWidget* card) { setUpCardWindow(this, card); }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (!this->isMaximized())
            m_drag.press(this, event);
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_drag.follow(this, event); }
    void mouseReleaseEvent(QMouseEvent*) override { m_drag.release(); }

private:
    platform::window_drag m_drag;
};
