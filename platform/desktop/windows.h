#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QObject;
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

/// What a monitor is, wherever it stands in the list, whose order changes as other monitors come and go: the output
/// that shows it, or its rectangle where it has none (a half of an output that the user has split). A monitor that
/// changes size on its output stays itself. The screen source follows a monitor by the same rule.
struct monitor_identity {
    quint32 output = 0; ///< RandR's; 0 where the monitor has none.
    QRect device;       ///< Tells the monitor only where it has no output.

    bool operator==(const monitor_identity& other) const;
    bool operator!=(const monitor_identity& other) const { return !(*this == other); }
};

/// A monitor that the screen source can record, and the screen of Qt's that shows it.
struct monitor_info {
    int index = 0;             ///< The screen source's number for it now; 0 is the primary monitor.
    monitor_identity identity; ///< What holds on to it while other monitors come and go.
    QRect device;              ///< In device pixels.
    QRect logical;             ///< In Qt's pixels.
    QScreen* screen = nullptr; ///< Where our windows go to be on it.
};

/// The monitors as RandR has them now, in the screen source's order. RandR can name monitors that Qt does not know
/// of, such as two halves of one output: each half is a monitor here, and its screen is the whole output. Qt's screens
/// follow a change a while after RandR: meanwhile a monitor that no screen holds yet is still listed, with the screen
/// that it overlaps most, or the primary one.
QVector<monitor_info> recordable_monitors();

/// Whether Qt's screens have caught up with the monitors: each monitor lies on one of them, and each of them shows one.
bool screens_show_monitors(const QVector<monitor_info>& monitors);

/// The monitor that shows the screen: the one of the same place and size, else the first that lies on it.
std::optional<monitor_info> monitor_of(const QScreen* screen);

/// The monitor that holds the point (device pixels), else the primary one. Empty only when there is none at all.
std::optional<monitor_info> monitor_at(QPoint device_point);

/// The monitor that holds the point (device pixels); empty where none does, as where a monitor has gone.
std::optional<monitor_info> monitor_under(QPoint device_point);

/// The monitor of that engine index, if it is recordable.
std::optional<monitor_info> monitor_with_index(int index);

/// That monitor as it is now, wherever it stands in the list, if it is still recordable.
std::optional<monitor_info> monitor_with_identity(const monitor_identity& identity);

/// What the monitor shows now, our own windows included, in device pixels.
QPixmap grab_monitor(const monitor_info& monitor);

/// Exactly, as monitor_of() knows it; scaling QScreen::geometry() back can be a pixel out.
QRect screen_rect(const QScreen* screen);

/// Between device pixels and Qt's, as Qt places a window: each screen is scaled about its own top-left corner, which
/// is the same in both, so that Qt's pixels leave gaps between screens at a scale. A point goes by the screen that
/// shows it, a rectangle by the screen that shows its centre; one on no screen goes by the primary one. Each
/// coordinate is truncated on its own, and a screen's own rectangle gives screen_rect().
QPoint to_logical(QPoint device);
QRect to_logical(const QRect& device);
QPoint to_device(QPoint logical);
QRect to_device(const QRect& logical);

/// Lays a window of ours that the window manager leaves alone over exactly that rectangle of the desktop, in device
/// pixels, such as a whole monitor. At a scale Qt rounds a window's scaled size, and no size in its pixels need give
/// that one: 1366 device pixels are 910 2/3 at 1.5. Answers the rectangle in Qt's pixels that the window then paints,
/// which reaches its last device pixel; it may reach a part of a pixel beyond. Makes the native window if there is
/// none yet.
QRect cover_device_rect(QWidget* window, const QRect& device);

/// The part of the screen that windows may take, less its panels, in Qt's pixels and wholly on the screen: at a scale
/// Qt may round a screen up (1366 / 1.5 gives 911), and a window placed at that edge would reach past it. Where the
/// window manager states no work area (i3), the panels are found by their struts.
QRect available_area(const QScreen* screen);

/// The part of a monitor that windows may take, in Qt's pixels: a monitor may be a part of its screen. The whole
/// monitor where the panels leave none of it.
QRect available_area(const monitor_info& monitor);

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
/// hidden since: without this, it would be mapped minimised again. Every window that the program shows for the user
/// goes through here: the window manager is asked, once the window is mapped, to activate it for the user's last
/// action with the program (a click, a key, a hot key), so that focus-stealing prevention weighs the right time.
void show_restored(QWidget* window);

/// From now on, while `context` lives, calls `changed` with a window of the application each time the window manager
/// states another frame for it, once Qt knows that frame. A manager may frame a window a moment after it shows it and
/// keep the window itself where it is (awesome adds its title bar so): nothing else tells the program then.
void on_frame_changes(QObject* context, std::function<void(QWidget*)> changed);

/// Keeps one of our shown windows above the others, or no longer, without hiding it as a change of flags would.
void set_stays_on_top(QWidget* window, bool on_top);

} // namespace platform
