#include "canvas_backdrop.h"

#include "image_drawer/YImageDrawer.h"
#include "platform/desktop/window_effects.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace {

/// What the window covers, in desktop coordinates.
QRegion covered_by(const QWidget* window)
{
    if (!window->isVisible())
        return {};
    return window->mask().isEmpty() ? window->geometry() : window->mask().translated(window->geometry().topLeft());
}

} // namespace

canvas_backdrop::canvas_backdrop(YImageDrawer* canvas) : QObject(canvas), m_canvas(canvas)
{
    canvas->set_backdrop([this](QPainter& painter) { painter.drawPixmap(m_canvas->geometry().topLeft(), m_picture); });
    canvas->keep_screen_beneath_in_sight();
    connect(canvas, &YImageDrawer::sig_gesture_begins, this, &canvas_backdrop::refresh);
}

void canvas_backdrop::refresh()
{
    if (platform::can_show_translucency())
        return;
    const QRect area = m_canvas->geometry();
    QScreen* screen = m_canvas->screen();
    const QPoint corner = area.topLeft() - screen->geometry().topLeft();
    QPixmap now = screen->grabWindow(0, corner.x(), corner.y(), area.width(), area.height());
    const QRegion holes = floating_windows();

    // What the drawings and our floating windows cover cannot be read; what was seen there before is kept.
    if (!m_picture.isNull()) {
        QPainter painter(&now);
        painter.setClipRegion((covered_by(m_canvas) + holes).translated(-area.topLeft()));
        painter.drawPixmap(0, 0, m_picture);
    }
    m_picture = now;
    m_canvas->set_pass_through(holes);
    m_canvas->update();
}

QRegion canvas_backdrop::floating_windows() const
{
    QRegion region;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowFlags flags = window->windowFlags();
        const bool floats = flags.testFlag(Qt::WindowStaysOnTopHint) || window->windowType() == Qt::ToolTip;
        // The spotlight and the pointer's effects lie over everything, and the user draws through them.
        if (floats && window != m_canvas && !flags.testFlag(Qt::WindowTransparentForInput))
            region += covered_by(window);
    }
    return region;
}
