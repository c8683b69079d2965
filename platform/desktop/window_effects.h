#pragma once

#include <QRegion>

#include <functional>

class QColor;
class QPainter;
class QWidget;
class QWindow;

/// What our own frameless and translucent windows need from the desktop. Regions are in the window's logical pixels.
namespace platform {

/// Whether exclude_from_capture() has an effect here.
bool can_exclude_from_capture();

/// Keeps a top-level window out of the engine's pictures of the screen. Call it once, before the first show; it
/// outlasts changes of flags and parent, and does nothing while the widget is a child of another. The program's own
/// windows need no call: mark_own_windows() in own_windows.h marks them all.
void exclude_from_capture(QWidget* window);
void exclude_from_capture(QWindow* window);

/// Whether a compositing manager runs. Without one, what a window leaves transparent is black.
bool can_show_translucency();

/// Calls `changed` each time a compositing manager has come or gone, until `context` is destroyed, so that a window
/// that stays shown can paint or cut itself anew. Windows that mask_to_body() cuts follow by themselves. GUI thread
/// only.
void when_translucency_changes(QObject* context, std::function<void()> changed);

/// Makes a translucent window start out clear. Otherwise it holds a copy of the screen beneath it until its first
/// paint, which would carry excluded windows into a recording. Call it once, before the first show.
void start_out_clear(QWidget* window);

QRegion rounded_region(const QRect& rect, int radius);

/// Paints the blurred rim of a rounded `shape`, from `overlap` pixels inside its edge to `reach` pixels outside.
/// Unlike a QGraphicsEffect it neither freezes web and OpenGL views nor blurs the window anew at every change.
void paint_shadow(QPainter& painter, const QRect& shape, int radius, const QColor& color, int reach, int overlap);

/// Where translucency cannot be shown, cuts the window to `body` (a descendant, or the window itself) with rounded
/// corners, and keeps doing so as it is shown, moved and resized, and as a compositing manager comes or goes, when it
/// also repaints the window. A later call replaces the earlier one. `outline` pixels around the body are kept, for an
/// edge that the window paints there in place of its shadow.
void mask_to_body(QWidget* window, QWidget* body, int radius, int outline = 0);

/// The same for any shape; `shape` is asked whenever the window is shown or resized.
void mask_to_body(QWidget* window, std::function<QRegion()> shape);

/// Cuts the window to `region` for both drawing and clicks. Unlike with QWidget::setMask, an empty region is nothing.
void set_window_shape(QWidget* window, const QRegion& region);

/// Lets only `region` take the mouse; clicks elsewhere reach the window beneath. It outlasts hiding and showing.
void set_input_region(QWidget* window, const QRegion& region);
void clear_input_region(QWidget* window);

/// Lets a window that set_window_shape() cuts take the mouse over `region` all the same, also where it is cut away:
/// presses, drags and the pointer's moves there reach the window as if it covered that part, while the screen beneath
/// stays in sight. An empty region gives the mouse back to the windows beneath. It follows the window as it is moved,
/// raised, hidden and shown. For windows that bypass the window manager.
void take_mouse_around_shape(QWidget* window, const QRegion& region);

/// Returns once the X server has done what was asked of our windows so far, such as a move: what another client reads
/// of the screen after that shows them where they now are. For windows that bypass the window manager.
void wait_for_window_changes();

/// Calls `next` once windows that were just hidden have left the screen and what they covered has been repainted.
/// Nothing is called if `context` is destroyed first.
void after_windows_hidden(QObject* context, std::function<void()> next);

} // namespace platform
