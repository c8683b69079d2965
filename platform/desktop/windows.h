#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

class QScreen;
class QWidget;

/// The windows on the desktop. GUI thread only; rectangles are in device pixels, in desktop coordinates. A window may
/// vanish at any moment: questions about it then get empty answers, and orders do nothing.
namespace platform {

/// Names a window of any program; 0 is none.
using window_id = quint32;

struct window_info {
    window_id id = 0;
    QString title;
    QRect frame;            ///< With the window manager's decorations.
    QRect client;           ///< Without them.
    bool visible = false;   ///< Neither minimised nor on another workspace.
    bool transient = false; ///< A dialog or tool window that belongs to another window.
    bool own = false;       ///< One of this process's windows.
};

/// Whether the desktop is a Wayland one, where other programs can be neither captured nor listened to.
bool is_wayland_session();

/// Whether the user's desktop sets a scale. Where it doesn't, the resolution that the X server reports is a guess.
/// Works before the application object exists.
bool desktop_sets_scale();

/// Exactly; scaling QScreen::geometry() back can be a pixel out.
QRect screen_rect(const QScreen* screen);

/// The application windows, top-most first; panels and the desktop itself are left out.
QVector<window_info> list_windows();

bool window_exists(window_id window);
bool is_window_visible(window_id window);
bool is_window_minimized(window_id window);
QString window_title(window_id window);

/// With the window manager's decorations.
QRect window_frame_rect(window_id window);

/// Without the window manager's decorations.
QRect window_client_rect(window_id window);

/// The window's icon, fitted into `size`.
QImage window_icon(window_id window, QSize size);

/// What the window shows, also where it is covered, fitted into `size`. Null when it is not visible.
QImage window_thumbnail(window_id window, QSize size);

/// Restores the window if it is minimised, raises it and gives it the focus.
void activate_window(window_id window);

/// Shows one of our windows in its normal state, raised and with the focus, also one that was minimised before and
/// hidden since: without this, it would be mapped minimised again.
void show_restored(QWidget* window);

/// Keeps one of our shown windows above the others, or no longer, without hiding it as a change of flags would.
void set_stays_on_top(QWidget* window, bool on_top);

} // namespace platform
