/*
 * Cuts a circle out of a dark veil and moves it with the pointer. While the window is shown,
 * positions from mouse_history and new radii pass through set_circle(), which reports the area to
 * redraw. showEvent() sets the centre directly, since the base class then renews the shape.
 */
#include "record_control_bar/spotlight_widget.h"

#include "ui_common_component/mouse_history.h"
#include "utils/cwgt_utils.h"

namespace {
constexpr int dimming_alpha = 200;
}

spotlight_widget::spotlight_widget(QWidget* parent) : veil_window(parent)
{
    set_tint(Qt::black, dimming_alpha);
}

void spotlight_widget::set_radius(int radius)
{
    set_circle(centre, radius);
}

void spotlight_widget::connect_mouse_history()
{
    connect(mouse_history::instance(), &mouse_history::sig_mouse_pos, this, &spotlight_widget::on_global_mouse_pos,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void spotlight_widget::disconnect_mouse_history()
{
    mouse_history::instance()->disconnect(this);
}

void spotlight_widget::on_global_mouse_pos(long x, long y)
{
    // A queued position may still arrive after the window was hidden.
    if (isVisible())
        set_circle(cwgt_utils::to_logical_point(QPoint(x, y)) - pos(), radius);
}

QPainterPath spotlight_widget::outline() const
{
    QPainterPath path;
    path.addRect(rect());
    path.addEllipse(circle());
    return path;
}

void spotlight_widget::showEvent(QShowEvent* event)
{
    // After the hot key the pointer may rest for a long time.
    centre = QCursor::pos() - pos();
    // Comes after the new centre, because it may cut the window's mask from outline().
    veil_window::showEvent(event);
}

QRect spotlight_widget::circle() const
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void spotlight_widget::set_circle(QPoint new_centre, int new_radius)
{
    // Both the old and the new circle need redrawing, with a pixel more for the smoothed edge.
    // With radius 100, a move from x = 300 to 310 reports 199 to 410.
    const QRect before = circle();
    centre = new_centre;
    radius = new_radius;
    outline_changed(before.united(circle()).adjusted(-1, -1, 1, 1));
}
