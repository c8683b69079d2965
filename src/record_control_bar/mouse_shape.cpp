/*
 * Moves a highlight circle with the pointer and plays ripples for clicks. Both are fed by the
 * signals of mouse_history, and area_visible decides whether the circle is followed and whether it
 * returns after a ripple. A click hides the circle, and the ripple's end starts the timer that
 * brings it back.
 */
#include "record_control_bar/mouse_shape.h"

#include "record_control_bar/WaterDrop.h"
#include "ui_common_component/mouse_history.h"
#include "utils/cwgt_utils.h"
#include "utils/global_settings.h"

#include <QApplication>

namespace {
constexpr int circle_alpha = 128;
constexpr int unconfigured_size = 50;
constexpr int come_back_ms = 200;
} // namespace

mouse_shape* mouse_shape::instance()
{
    // A widget must not outlive the application object.
    static mouse_shape* const shape = [] {
        // Runs when the application object is destroyed. The static is long initialised by then,
        // so instance() just returns the pointer.
        qAddPostRoutine([] { delete instance(); });
        return new mouse_shape;
    }();
    return shape;
}

mouse_shape::mouse_shape() : veil_window(nullptr)
{
    setFixedSize(unconfigured_size, unconfigured_size);
    set_area_color({125, 125, 125});
    show_timer.callOnTimeout(this, &mouse_shape::come_back);
}

void mouse_shape::set_shape_visible(bool visible)
{
    area_visible = visible;
    centre_on(QCursor::pos());
    setVisible(visible);
}

void mouse_shape::set_area_color(QColor color)
{
    set_tint(color, circle_alpha);
}

void mouse_shape::set_area_size(int size)
{
    setFixedSize(size, size);
    // A resize keeps the top left corner, so the circle has to be centred on the pointer again.
    centre_on(QCursor::pos());
}

void mouse_shape::set_click_colors(QColor left, QColor right)
{
    left_color = left;
    right_color = right;
}

void mouse_shape::connect_mouse_history()
{
    // Keeps a repeated call from connecting twice, which would play two ripples for a click, and
    // drops what the settings no longer ask for.
    disconnect_mouse_history();
    const mouse_history* mouse = mouse_history::instance();
    if (area_visible)
        connect(mouse, &mouse_history::sig_mouse_pos, this, &mouse_shape::on_global_mouse_pos);
    if (global_settings::instance()->mouse_click_animation)
        connect(mouse, &mouse_history::sig_mouse_is_press, this, &mouse_shape::on_mouse_global_press);
}

void mouse_shape::disconnect_mouse_history()
{
    mouse_history::instance()->disconnect(this);
}

void mouse_shape::on_click(bool show, bool left)
{
    // The release of a button arrives here as false and plays nothing.
    if (!show)
        return;
    hide();
    // Otherwise the timer of an earlier click could bring the circle back over the new ripple.
    show_timer.stop();

    auto* ripple = new WaterDrop(click_radius);
    ripple->set_color(left ? left_color : right_color);
    connect(ripple, &WaterDrop::sig_close, this, [this, ripple] {
        ripple->close();
        show_timer.start(come_back_ms);
    });
    ripple->move_to(QCursor::pos());
    ripple->start();
}

void mouse_shape::on_global_mouse_pos(long x, long y)
{
    centre_on(cwgt_utils::to_logical_point(QPoint(x, y)));
}

void mouse_shape::on_mouse_global_press(bool press, QPoint, bool mouse_left_press)
{
    on_click(press, mouse_left_press);
}

QPainterPath mouse_shape::outline() const
{
    QPainterPath path;
    path.addEllipse(rect());
    return path;
}

void mouse_shape::centre_on(QPoint point)
{
    move(point - QPoint(width() / 2, height() / 2));
}

// Repeats, so that the circle also gets above a menu that the click has opened.
void mouse_shape::come_back()
{
    // The timer runs until the next click or until this finds the circle switched off. A ripple
    // that ends after the effects were stopped therefore brings nothing back.
    if (!area_visible) {
        show_timer.stop();
        return;
    }
    show();
    raise();
}
