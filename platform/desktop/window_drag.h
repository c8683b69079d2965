#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace platform {

/// The state of dragging a frameless window with the left button. It works from global pointer positions, because a
/// window moves some time after it is asked to, and positions inside it would jitter.
class window_drag
{
public:
    /// From mousePressEvent. Only the left button starts a drag.
    void press(const QWidget* window, const QMouseEvent* event)
    {
        if (event->button() == Qt::LeftButton)
            m_offset = event->globalPos() - window->pos();
    }

    /// From mouseMoveEvent: where the window belongs now, or nothing when it is not being dragged.
    std::optional<QPoint> target(const QMouseEvent* event)
    {
        if (!event->buttons().testFlag(Qt::LeftButton))
            release();
        return m_offset ? std::optional(event->globalPos() - *m_offset) : std::nullopt;
    }

    /// From mouseMoveEvent, for a window that may go anywhere.
    void follow(QWidget* window, const QMouseEvent* event)
    {
        if (const auto position = target(event))
            window->move(*position);
    }

    void release() { m_offset.reset(); }
    bool active() const { return m_offset.has_value(); }

private:
    std::optional<QPoint> m_offset;
};

} // namespace platform
