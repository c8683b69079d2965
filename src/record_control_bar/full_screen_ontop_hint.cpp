/*
 * Holds the two bars of a screen recording in a screen-sized window that is cut down to the
 * control bar. The control bar is a child, and an event filter on it has the window cut anew when
 * it moves, resizes, shows or hides. The tool bar is placed separately, in desktop coordinates.
 * Signals of both bars are passed on, and calls from outside are handed to the bar concerned once
 * it exists.
 */
#include "record_control_bar/full_screen_ontop_hint.h"

#include "image_drawer/shape_ctrl_panel.h"
#include "main_frame/record_gmain.h"
#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"
#include "record_control_bar/record_control_bar.h"
#include "vesk_core/GAnalytics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int tool_bar_margin = 5;
}

full_screen_ontop_hint::full_screen_ontop_hint(QWidget* parent)
    : QWidget(parent)
    , translucent(platform::can_show_translucency())
{
    make_overlay_window(this);
    setObjectName("full_screen_ontop_hint");
    // The screen of the recording, which the canvas covers: a window across screens would be scaled by one of them.
    const QScreen* screen = parent ? QGuiApplication::screenAt(parent->geometry().center()) : nullptr;
    // The primary screen stands in when there is no parent or when the parent's centre lies on no
    // screen.
    setGeometry((screen ? screen : QGuiApplication::primaryScreen())->geometry());
    cut_to_bar();
    platform::when_translucency_changes(this, [this] {
        // cut_to_bar() goes by the stored value, so this is renewed before the window is cut and
        // repainted.
        translucent = platform::can_show_translucency();
        cut_to_bar();
        update();
    });
}

void full_screen_ontop_hint::create_control_bar(const QString& path)
{
    using self = full_screen_ontop_hint;
    control_bar = new record_control_bar(false, this);
    // Installed before the bar is placed and started, so that its first move or show already cuts
    // the window to it.
    control_bar->installEventFilter(this);
    connect(control_bar, &record_control_bar::sig_is_show_white_board, this, &self::sig_is_show_white_board);
    connect(control_bar, &record_control_bar::sig_ctrl_operator_type, this, &self::sig_record_ctrl_operator_type);
    connect(control_bar, &record_control_bar::sig_visible_spotlight, this, &self::sig_visible_spotlight);
    connect(control_bar, &record_control_bar::sig_spotlight_size, this, &self::sig_spotlight_size);

    control_bar->set_record_mode(record_mode_screen);
    control_bar->set_record_path(path);
    control_bar->place_default();
    control_bar->show_and_start();
    record_gmain::instance()->set_ctrl_bar(control_bar);
}

void full_screen_ontop_hint::create_shape_panel(bool visible)
{
    tool_bar = new shape_ctrl_panel(this);
    tool_bar->set_mosaic_visible(false);
    tool_bar->set_pin_visible(false);
    connect(tool_bar, &shape_ctrl_panel::sig_darw_shape_option, this, &full_screen_ontop_hint::on_shape_option);

    // A window of its own: placed on the desktop, at the right edge of this one's screen.
    const QRect screen = geometry();
    tool_bar->fit_to(screen);
    // The size is read after fit_to(), so the place suits the fitted panel. On a screen at x = 0
    // that is 1920 wide, a panel of width 60 goes to 1920 - 60 - 5 = 1855.
    tool_bar->move(screen.x() + screen.width() - tool_bar->width() - tool_bar_margin,
                   screen.y() + screen.height() / 2 - tool_bar->height() / 2);
    tool_bar->setVisible(visible);
    GAnalytics::instance()->sendEvent("recording_screen_annotation");
}

void full_screen_ontop_hint::set_annotation_active(bool active)
{
    if (tool_bar) {
        tool_bar->set_panel_visible(active);
        if (active) {
            tool_bar->select_mouse_cursor();
            tool_bar->uncheck_white_board();
        }
    }
    if (control_bar)
        control_bar->set_annotate_checked(active);
}

void full_screen_ontop_hint::set_control_bar_visible(bool visible)
{
    if (!control_bar)
        return;
    control_bar->setVisible(visible);
    control_bar->set_setting_popup_visible(visible);
    control_bar->set_spotlight_popup_visible(visible);
}

void full_screen_ontop_hint::set_undo_redo_state(bool undo, bool redo, bool clear)
{
    if (tool_bar)
        tool_bar->set_undo_redo_enabled(undo, redo, clear);
}

void full_screen_ontop_hint::move_control_bar(QPoint position)
{
    if (control_bar)
        control_bar->place_at(position);
}

QRect full_screen_ontop_hint::control_bar_rect() const
{
    // A hidden bar counts as none. isHidden() asks only about the bar itself, not whether this
    // window is on the screen.
    if (!control_bar || control_bar->isHidden())
        return {};
    const QRect body = control_bar->body_region().boundingRect();
    return body.translated(control_bar->mapToGlobal(QPoint()));
}

void full_screen_ontop_hint::follow_monitor(QPoint by)
{
    // The control bar is a child and comes along.
    move(pos() + by);
    if (!tool_bar)
        return;
    // The tool bar's position is on the desktop, so it does not follow this window by itself. This
    // window has to move first, because geometry() below must be the new one.
    tool_bar->move(tool_bar->pos() + by);
    // Its colour panels are kept to the screen that it is fitted to, which is now here.
    tool_bar->fit_to(geometry());
}

void full_screen_ontop_hint::stop_record()
{
    if (control_bar)
        control_bar->on_stop_record(false);
}

bool full_screen_ontop_hint::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // HideToParent comes when the bar itself is hidden; by then isHidden() is true and
    // cut_to_bar() leaves it out.
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::HideToParent)
        cut_to_bar();
    return QWidget::eventFilter(watched, event);
}

void full_screen_ontop_hint::on_shape_option(shape_option option, QColor color, int size)
{
    // Closing also ends annotation on the control bar. The option is still passed on below like
    // the others, so the receiver hears of it too.
    if (option == option_close && control_bar)
        control_bar->close_annotate();
    emit sig_darw_shape_option(option, color, size);
}

void full_screen_ontop_hint::cut_to_bar()
{
    QRegion shape;
    // With translucency the bar keeps its whole rectangle. Without it, what surrounds the body
    // could not be drawn clear, so only the body is kept, shifted from the bar's coordinates to
    // this window's.
    if (control_bar && !control_bar->isHidden())
        shape = translucent ? control_bar->geometry() : control_bar->body_region().translated(control_bar->pos());
    platform::set_window_shape(this, shape);
}
