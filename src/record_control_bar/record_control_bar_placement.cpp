// Dragging and docking the bar, and keeping its pop-ups with it.

#include "record_control_bar/record_control_bar.h"

#include "platform/desktop/monitor_watch.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "record_control_bar/bar_geometry.h"
#include "record_control_bar/output_device_setting.h"
#include "record_control_bar/spotlight_settting.h"
#include "ui_common_component/custom_wgt/frameless.h"
#include "ui_record_control_bar.h"
#include "utils/cwgt_utils.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int undock_ms = 300;

struct button_places {
    QPoint pause;
    QPoint stop;
};
constexpr button_places full_buttons{{16, 4}, {64, 4}};
constexpr button_places compact_buttons{{1, 4}, {36, 4}};

QRect primary_screen()
{
    return cwgt_utils::get_screen_rect(false);
}

QRect desktop_rect(const QWidget* widget)
{
    return {widget->isWindow() ? widget->pos() : widget->mapToGlobal({}), widget->size()};
}

/// The screen that shows the bar, else the primary one: the bar keeps to it and docks at its edge, as a recording
/// keeps to its monitor.
QRect screen_of(const QWidget* bar)
{
    const QScreen* screen = QGuiApplication::screenAt(bar_geometry::anchor(desktop_rect(bar)));
    return screen ? screen->geometry() : primary_screen();
}

} // namespace

void record_control_bar::place_default()
{
    place_default(primary_screen());
}

void record_control_bar::place_default(const QRect& screen)
{
    place_at(bar_geometry::default_position(size(), screen.isEmpty() ? primary_screen() : screen));
}

void record_control_bar::place_at(QPoint position)
{
    slide.stop();
    docked = false;
    set_compact_layout(false);
    // A floating bar is never left off its screen, as beside a window that reaches over an edge, nor on no screen,
    // as beside a window left where a monitor was.
    if (isWindow()) {
        const QRect bar(position, size());
        const std::optional<platform::monitor_info> holder = platform::monitor_under(platform::to_device(bar.center()));
        position = holder ? bar_geometry::dragged_position(bar, holder->logical)
                          : bar_geometry::default_position(size(), primary_screen());
    }
    move(to_parent(position));
    move_popups();
}

QRegion record_control_bar::body_region() const
{
    return frameless::edged_region(rect().marginsRemoved(layout()->contentsMargins()), bar_geometry::corner_radius);
}

QPoint record_control_bar::to_parent(QPoint desktop_point) const
{
    return isWindow() ? desktop_point : desktop_point - desktop_rect(parentWidget()).topLeft();
}

void record_control_bar::set_spotlight_popup_visible(bool show)
{
    move_popups();
    spotlight_popup->setVisible(show && !docked && ui->btn_spotlight->isChecked());
}

void record_control_bar::set_setting_popup_visible(bool show)
{
    move_popups();
    device_popup->setVisible(show && ui->btn_setting->isChecked());
}

void record_control_bar::hide_popups()
{
    spotlight_popup->hide();
    device_popup->hide();
}

void record_control_bar::move_popups()
{
    const QRect bar = desktop_rect(this);
    const QScreen* screen = QGuiApplication::screenAt(bar_geometry::anchor(bar));
    const bar_geometry::popup_places places = bar_geometry::place_popups(
        bar, device_popup->size(), ui->btn_setting->isChecked(), spotlight_popup->size(),
        ui->btn_spotlight->isChecked(), screen ? platform::available_area(screen) : primary_screen());
    device_popup->set_pointer_up(places.below);
    device_popup->move(places.device);
    spotlight_popup->set_pointer_up(places.below);
    spotlight_popup->move(places.spotlight);
}

void record_control_bar::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    if (event->button() == Qt::LeftButton && is_movable() && slide.state() == QAbstractAnimation::Stopped) {
        pressed = true;
        press_pos = event->pos();
    }
    // Not the base's own drag, which knows no screen edges. A window that embeds the bar gets the event.
    event->ignore();
}

void record_control_bar::on_hook_mouse_event(long x, long y)
{
    if (pressed)
        drag_to(cwgt_utils::to_logical_point(QPoint(x, y)));
}

void record_control_bar::drag_to(QPoint pointer)
{
    // A floating bar goes wholly onto the monitor of the pointer; one inside another window keeps to that window.
    QRect bounds = screen_of(this);
    if (isWindow()) {
        if (const auto monitor = platform::monitor_under(platform::to_device(pointer)))
            bounds = monitor->logical;
    }
    const QPoint target = to_parent(bar_geometry::dragged_position({pointer - press_pos, size()}, bounds));
    if (target == pos())
        return;
    hide_popups();
    move(target);
}

void record_control_bar::mouseReleaseEvent(QMouseEvent* event)
{
    base_wgt::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !std::exchange(pressed, false))
        return;

    drag_to(event->globalPos()); // The hook's last positions may still be on their way.
    if (bar_geometry::is_near_edge(desktop_rect(this), screen_of(this))) {
        slide_to_edge(bar_geometry::dock_ms);
        return;
    }
    set_setting_popup_visible(true);
    set_spotlight_popup_visible(true);
}

void record_control_bar::slide_to_edge(int ms)
{
    if (!is_movable())
        return;
    ui->btn_setting->setChecked(false);
    hide_popups();
    docked = true;
    slide_to(bar_geometry::docked_x(screen_of(this)), ms);
}

void record_control_bar::enterEvent(QEvent*)
{
    if (!collapsed)
        return;
    // Its monitor before it widens: it comes out at that monitor's edge, whichever monitor lies beyond.
    const QRect screen = screen_of(this);
    docked = false;
    set_compact_layout(false);
    slide_to(bar_geometry::undocked_x(screen), undock_ms);
}

void record_control_bar::slide_to(int desktop_x, int ms)
{
    slide.stop();
    slide.setDuration(ms);
    slide.setStartValue(pos());
    slide.setEndValue(QPoint(to_parent({desktop_x, 0}).x(), y()));
    slide.start();
}

void record_control_bar::on_slide_finished()
{
    set_compact_layout(docked);
    move_popups();
}

void record_control_bar::moveEvent(QMoveEvent* event)
{
    // Not by its centre, which lies past the monitor's edge while the bar slides to its dock.
    const std::optional<platform::monitor_info> holder =
        platform::monitor_under(platform::to_device(bar_geometry::anchor(desktop_rect(this))));
    monitor = holder ? holder->device : QRect();
    monitor_screen = holder ? holder->screen : nullptr;
    base_wgt::moveEvent(event);
}

void record_control_bar::follow_monitors()
{
    // A bar inside another window goes where that window goes.
    if (!isWindow())
        return;
    const QVector<platform::monitor_info>& monitors = platform::monitor_watch::instance()->monitors();
    // Another monitor may have taken the place of its own.
    const auto same_output = std::find_if(monitors.begin(), monitors.end(), [this](const platform::monitor_info& each) {
        return monitor_screen && each.screen == monitor_screen;
    });
    if (same_output != monitors.end() && same_output->device == monitor)
        return;
    pressed = false;
    if (same_output != monitors.end() && same_output->device.size() == monitor.size()) {
        // Its monitor has only moved, as the others do when the one at the left goes: the bar goes with it. Each
        // screen is scaled about its corner, so the distance is the same in Qt's pixels.
        place_at(pos() + same_output->device.topLeft() - monitor.topLeft());
        return;
    }
    // Its monitor has gone or changed, and its place may now lie on no screen or over an edge: it starts again on
    // the same output where that is still there, else on the primary one.
    place_default(same_output != monitors.end() ? same_output->logical : primary_screen());
}

void record_control_bar::set_compact_layout(bool compact)
{
    collapsed = compact;
    const button_places& places = compact ? compact_buttons : full_buttons;
    ui->btn_pause->move(places.pause);
    ui->btn_stop->move(places.stop);
    setFixedWidth(compact ? bar_geometry::compact_width : bar_geometry::full_width);
}
