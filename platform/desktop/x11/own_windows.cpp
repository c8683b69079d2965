#include "platform/desktop/own_windows.h"

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11/capture_mark.h"
#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <queue>

namespace platform {
namespace {

constexpr char role_property[] = "own_window_role";
/// How long after a window is exposed before the manager has framed it the manager may still place it.
constexpr qint64 framing_ms = 1000;

void apply_mark(QWindow* window, window_role role)
{
    if (role != window_role::recorded) {
        exclude_from_capture(window);
        return;
    }
    x11::connection& x = x11::connection::gui();
    xcb_delete_property(x, window->winId(), x.atom(x11::capture_mark));
    xcb_flush(x);
}

/// A compositing manager may stop compositing while a window that bypasses it covers the whole screen and lets
/// nothing of what is beneath show through, and paint that window straight to the screen (Xfwm4 does so, by
/// default): the windows of ours that lie over it, such as a screenshot's tools and drawings over the frozen screen,
/// would then stay unseen. Such a window asks, before it is mapped, to be composited like any other; the manager
/// reads the wish as the window is mapped, not afterwards. A window that the manager places never needs it.
void ask_to_stay_composited(QWindow* window)
{
    const Qt::WindowType type = window->type();
    if (type != Qt::Popup && type != Qt::ToolTip && !window->flags().testFlag(Qt::BypassWindowManagerHint))
        return;
    x11::connection& x = x11::connection::gui();
    constexpr uint32_t never_bypass = 2;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window->winId(), x.atom("_NET_WM_BYPASS_COMPOSITOR"),
                        XCB_ATOM_CARDINAL, 32, 1, &never_bypass);
    xcb_flush(x);
}

QWidget* widget_of(const QWindow* window)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    const auto found = std::find_if(widgets.cbegin(), widgets.cend(),
                                    [window](const QWidget* widget) { return widget->windowHandle() == window; });
    return found == widgets.cend() ? nullptr : *found;
}

void apply_mark(QWindow* window)
{
    const QWidget* widget = widget_of(window);
    apply_mark(window, widget ? role_of(widget) : window_role::control);
}

bool is_managed(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           !window->windowFlags().testFlag(Qt::BypassWindowManagerHint);
}

/// The window that a dialog without a parent was opened from: the active one, else one of the user's pages.
QWindow* owner_of(const QWidget* dialog)
{
    const QWidget* active = QApplication::activeWindow();
    if (active && active != dialog && active->isVisible() && is_managed(active))
        return active->windowHandle();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto page = std::find_if(windows.cbegin(), windows.cend(), [dialog](const QWidget* window) {
        return window != dialog && window->isVisible() && window->windowType() == Qt::Window && is_managed(window) &&
               !window->isModal();
    });
    return page == windows.cend() ? nullptr : (*page)->windowHandle();
}

/// The title of the form that the window shows, the nearest first: a window that has none of its own bears its
/// heading, in the user's language. A part that is hidden, such as a veil that covers the form while it is busy, is
/// not what the window shows, even where it has a form and a title of its own.
QString heading_of(const QWidget* window)
{
    std::queue<const QObject*> next;
    next.push(window);
    while (!next.empty()) {
        for (const QObject* child : next.front()->children()) {
            if (!child->isWidgetType())
                continue;
            const auto* part = static_cast<const QWidget*>(child);
            if (part->isWindow() || part->isHidden())
                continue;
            if (const QString title = part->windowTitle(); !title.isEmpty())
                return title;
            next.push(part);
        }
        next.pop();
    }
    return {};
}

/// Adds states to those that a window that is not mapped yet asks for, or takes them away. Qt keeps the states that
/// it finds when it adds its own.
void ask_for_states(QWidget* widget, std::initializer_list<const char*> names, bool wanted)
{
    x11::connection& x = x11::connection::gui();
    const auto window = static_cast<xcb_window_t>(widget->winId());
    QVector<quint32> states = x.numbers(window, "_NET_WM_STATE");
    const QVector<quint32> before = states;
    for (const char* name : names) {
        const quint32 state = x.atom(name);
        if (!wanted)
            states.removeAll(state);
        else if (!states.contains(state))
            states.push_back(state);
    }
    if (states == before)
        return;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(x);
}

/// What the window manager is told of a dialog, before it is mapped: it belongs to the window that it was opened
/// from, as a dialog, so that it floats on a tiling manager and stays above that window; and it bears its heading
/// where it has no title of its own, so that a task bar names it. A dialog without a heading, such as a question,
/// is part of that window and goes without a task-bar button of its own, which would bear the program's name a second
/// time (some task bars list every dialog). A frameless dialog has lost its type to its flags, and Qt names no owner
/// for a window that is not a dialog.
void tell_manager_of_dialog(QWidget* dialog)
{
    QWindow* window = dialog->windowHandle();
    if (window->type() == Qt::Window || window->type() == Qt::Widget)
        window->setFlags((window->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (!window->transientParent())
        window->setTransientParent(owner_of(dialog));
    QString heading = dialog->windowTitle();
    if (heading.isEmpty() || heading == QGuiApplication::applicationDisplayName()) {
        heading = heading_of(dialog);
        if (!heading.isEmpty())
            window->setTitle(heading);
    }
    ask_for_states(dialog, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"},
                   heading.isEmpty() && window->transientParent());
}

/// A window without a title bears the program's name. Qt gives it that name only under the newer of the two names
/// that X keeps for a title and leaves the older one empty, so that a tool that reads the older one would show none.
void name_if_untitled(QWidget* widget)
{
    QWindow* window = widget->windowHandle();
    if (window->title().isEmpty())
        window->setTitle(QGuiApplication::applicationDisplayName());
}

/// At a scale Qt asks the window manager to size the window in steps of one of Qt's pixels, counted from a base size
/// that it leaves at Qt's "none", -1, scaled. A manager that applies the steps to every size, as Fluxbox does, reads
/// that base as a window of 65534 pixels. The steps count from the size that the window is shown with, which the
/// manager then gives it to the pixel.
void start_size_steps_at_own_size(QWidget* window)
{
    window->setBaseSize(window->size());
}

bool never_takes_focus(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
           window->testAttribute(Qt::WA_ShowWithoutActivating);
}

/// What the window manager is told of a window that never takes the focus, such as a shade laid over a window or a
/// notice that goes by itself, before it is mapped: no task-bar button, and no focus when clicked.
void tell_manager_of_bystander(QWidget* bystander)
{
    ask_for_states(bystander, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, true);
    x11::connection& x = x11::connection::gui();
    const auto window = static_cast<xcb_window_t>(bystander->winId());

    // WM_HINTS: the flags, then whether the window takes input, which the first flag says is given.
    constexpr quint32 input_hint = 1;
    QVector<quint32> hints = x.numbers(window, "WM_HINTS");
    hints.resize(std::max<int>(hints.size(), 9));
    hints[0] |= input_hint;
    hints[1] = 0;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        uint32_t(hints.size()), hints.constData());

    // Nor does it ask to be given the focus: a manager that offers it to every window mapped (awesome) would take it
    // from the window that has it.
    QVector<quint32> protocols = x.numbers(window, "WM_PROTOCOLS");
    if (protocols.removeAll(x.atom("WM_TAKE_FOCUS")))
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, x.atom("WM_PROTOCOLS"), XCB_ATOM_ATOM, 32,
                            uint32_t(protocols.size()), protocols.constData());
    xcb_flush(x);
}

/// Brings a window that is shown again back where it was. The place that Qt asks for is the window's own, without
/// the manager's frame, and a manager that takes it for the frame's would put the window lower each time: once it is
/// framed, the window is moved by what it missed. A window that was moved while hidden goes where it was moved to.
/// Where it was is kept in the screen's pixels, as the server last gave it, whoever moved it (the manager, or the
/// program, as when the user drags a window by our own title bar): at a scale, Qt's place lies between two of them
/// and comes back rounded, and Qt reports no move that its own rounding hides.
class place_keeper : public QObject
{
public:
    static constexpr char name[] = "place_keeper";

    explicit place_keeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(name);
        m_window->installEventFilter(this);
    }

    static place_keeper* of(QWidget* window)
    {
        auto* keeper = window->findChild<place_keeper*>(name, Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new place_keeper(window);
    }

    void hidden()
    {
        m_place = m_window->geometry().topLeft();
        // The server's place, where Qt's is that one rounded; a move that the server's answers missed leaves Qt's.
        m_device_place.reset();
        if (m_last_device_place) {
            const QPoint apart = to_logical(*m_last_device_place) - *m_place;
            if (std::abs(apart.x()) <= 1 && std::abs(apart.y()) <= 1)
                m_device_place = m_last_device_place;
        }
        m_waiting = false;
    }

    void shown()
    {
        if (!m_place || m_window->geometry().topLeft() != *m_place)
            m_place.reset();
        // A frameless window that the program placed as it first showed it goes there: its place is its frame's, and
        // a manager may still allow for the frame that the window goes without (i3 moves a floating one by its title
        // bar).
        m_placed = !m_last_device_place && m_window->testAttribute(Qt::WA_Moved) &&
                   m_window->windowFlags().testFlag(Qt::FramelessWindowHint);
        m_waiting = true;
        m_window->windowHandle()->installEventFilter(this);
    }

    /// The server has placed the window anew, at the manager's or the program's request.
    void configured()
    {
        if (!m_window->isVisible() || m_waiting)
            return;
        remember_device_place();
        settle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            // The program placed the window anew as it showed it; the manager's moves come from the system.
            if (event->type() == QEvent::Move && !event->spontaneous())
                m_place.reset();
            else if (event->type() == QEvent::Move && m_window->isVisible() && !m_waiting)
                remember_device_place();
            return false;
        }
        if (event->type() != QEvent::Expose || !m_window->windowHandle()->isExposed())
            return false;
        watched->removeEventFilter(this);
        m_waiting = false;
        const QRect now = window_client_rect(static_cast<window_id>(m_window->winId()));
        m_settling.reset();
        if (m_place && !now.isNull()) {
            // Asked of the server, since Qt may still believe the window to be where it asked. The place is the
            // window's own, not its frame's: the manager's idea of the frame is what went wrong.
            m_settling = settling{m_device_place.value_or(to_device(*m_place)), false};
        } else if (const std::optional<QPoint> asked = m_placed ? asked_place() : std::nullopt;
                   asked && !now.isNull()) {
            m_settling = settling{*asked, true};
        } else if (!now.isNull()) {
            m_last_device_place = now.topLeft();
        }
        if (m_settling) {
            m_settling->framed_when_exposed = is_framed();
            m_settling->since.start();
            m_settling->asked_of_manager = asked_place();
            m_last_device_place = m_settling->place_of_window;
            settle(now.topLeft());
        }
        m_place.reset();
        m_device_place.reset();
        m_placed = false;
        return false;
    }

private:
    /// How far the window itself lies from the place that it asks for. The manager places a window by the gravity
    /// in its WM_NORMAL_HINTS: Qt's windows ask for the north-west one, by which the place asked is that of the frame
    /// that the manager adds (awesome frames every window), and only a static one names the window's own.
    /// A window can be exposed before the manager has framed it and stated its frame (awesome), and its frame is
    /// then taken to be the one that it had when it was last shown.
    QPoint offset_from_asked()
    {
        x11::connection& x = x11::connection::gui();
        const auto window = static_cast<xcb_window_t>(m_window->winId());
        constexpr quint32 gravity_given = 1u << 9;
        constexpr quint32 static_gravity = 10;
        const QVector<quint32> hints = x.numbers(window, "WM_NORMAL_HINTS");
        if (hints.size() >= 18 && (hints[0] & gravity_given) && hints[17] == static_gravity)
            return {};
        const QVector<quint32> extents = x.numbers(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (extents.size() == 4)
            m_frame_offset = QPoint(int(extents[0]), int(extents[2]));
        return m_frame_offset;
    }

    /// Moves the window where it belongs, until it is there. A manager may frame and place a window only after it
    /// is exposed (awesome adds its title bar then), and place it by a frame that it changes a moment later.
    void settle(std::optional<QPoint> now = std::nullopt)
    {
        if (!m_settling)
            return;
        if (!now) {
            const QRect client = window_client_rect(static_cast<window_id>(m_window->winId()));
            if (client.isNull())
                return;
            now = client.topLeft();
        }
        // The program has placed the window anew meanwhile, as where it fits the screen with the frame that the
        // manager has just added.
        if (asked_place() != m_settling->asked_of_manager) {
            m_settling.reset();
            return;
        }
        if (m_settling->by_frame)
            m_settling->place_of_window = m_settling->asked + offset_from_asked();
        const QPoint wanted = m_settling->place_of_window;
        m_last_device_place = wanted;
        constexpr int most_moves = 3;
        // A window can be exposed where it asked to be before the manager has framed and placed it, and the manager
        // then places it anew (Fluxbox does so with one that asks for the top edge of the screen): the places that
        // it gives for a while are checked too. After that the window is moved by the user or another program.
        const bool held_too_long = m_settling->held_at_place && m_settling->since.hasExpired(framing_ms);
        if (m_settling->moves == most_moves || held_too_long) {
            m_settling.reset();
            return;
        }
        if (*now == wanted) {
            if (m_settling->framed_when_exposed)
                m_settling.reset();
            else
                m_settling->held_at_place = true;
            return;
        }
        ++m_settling->moves;
        move_to(wanted);
    }

    /// Whether the manager has framed the window, where it says so: it states the frame of each window that it has
    /// framed, also of one that it leaves without.
    bool is_framed() const
    {
        x11::connection& x = x11::connection::gui();
        const auto window = static_cast<xcb_window_t>(m_window->winId());
        return !x.lists_atom(x.root(), "_NET_SUPPORTED", "_NET_FRAME_EXTENTS") ||
               !x.numbers(window, "_NET_FRAME_EXTENTS").isEmpty();
    }

    /// Moves the window itself, not its frame, to `place`.
    void move_to(QPoint place)
    {
        x11::connection& x = x11::connection::gui();
        place -= offset_from_asked();
        const uint32_t values[] = {uint32_t(place.x()), uint32_t(place.y())};
        xcb_configure_window(x, m_window->winId(), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(x);
    }

    /// The place that Qt last asked the manager for, in the screen's pixels: WM_NORMAL_HINTS holds its flags, then
    /// the place, which one of the first two flags says is given.
    std::optional<QPoint> asked_place() const
    {
        constexpr quint32 user_position = 1;
        constexpr quint32 program_position = 4;
        const QVector<quint32> hints =
            x11::connection::gui().numbers(static_cast<xcb_window_t>(m_window->winId()), "WM_NORMAL_HINTS");
        if (hints.size() < 3 || !(hints[0] & (user_position | program_position)))
            return std::nullopt;
        return QPoint(qint32(hints[1]), qint32(hints[2]));
    }

    void remember_device_place()
    {
        const QRect now = window_client_rect(static_cast<window_id>(m_window->winId()));
        if (!now.isNull())
            m_last_device_place = now.topLeft();
        offset_from_asked();
    }

    QWidget* m_window;
    bool m_waiting = false; ///< Shown, and not exposed yet.
    bool m_placed = false;  ///< Shown where the program placed it, not where it was.
    std::optional<QPoint> m_place;
    std::optional<QPoint> m_device_place;      ///< Where it was as it was hidden, in the screen's pixels.
    std::optional<QPoint> m_last_device_place; ///< Where the server last put it while it was shown.
    QPoint m_frame_offset;                     ///< Of the window from its frame's corner, as the manager last stated.

    /// Where a window that has just been shown belongs, until it is there.
    struct settling {
        settling(QPoint place, bool by_frame) : asked(place), place_of_window(place), by_frame(by_frame) {}
        QPoint asked;           ///< The window's own place, or where its frame's corner was asked to go.
        QPoint place_of_window; ///< Where the window itself then goes.
        bool by_frame;
        std::optional<QPoint> asked_of_manager; ///< The place that Qt asked the manager for, then.
        int moves = 0;
        bool framed_when_exposed = true;
        bool held_at_place = false; ///< Exposed before it was framed, and seen where it belongs since.
        QElapsedTimer since;        ///< Its exposure.
    };
    std::optional<settling> m_settling;
};

/// Sees every native window of the application as it is made, before it is mapped. Qt also makes one anew inside
/// a show, for some changes of flags, and maps it at once: that one is marked just after. It also sees each window
/// of ours as it is shown and before it is mapped, to tell the window manager what the window is, and each place
/// that the server gives one.
class own_window_marker : public QObject, public QAbstractNativeEventFilter
{
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, long* /*result*/) override
    {
        if (type != "xcb_generic_event_t" ||
            x11::event_kind(static_cast<xcb_generic_event_t*>(message)) != XCB_CONFIGURE_NOTIFY)
            return false;
        QWidget* widget = QWidget::find(static_cast<xcb_configure_notify_event_t*>(message)->window);
        if (!widget || !widget->isWindow())
            return false;
        if (auto* keeper = widget->findChild<place_keeper*>(place_keeper::name, Qt::FindDirectChildrenOnly))
            keeper->configured();
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowHandle())
                widget_shown_or_hidden(widget, type == QEvent::Show);
            return false;
        }
        if (!watched->isWindowType() || static_cast<QWindow*>(watched)->parent())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
            apply_mark(window);
            ask_to_stay_composited(window);
        }
        if (event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (window->handle())
                        apply_mark(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void widget_shown_or_hidden(QWidget* widget, bool shown)
    {
        if (!is_managed(widget)) {
            // A window that no manager frames, such as an overlay or the dashes around a recorded area, is named too:
            // tools that list windows read its name.
            if (shown)
                name_if_untitled(widget);
            return;
        }
        if (!shown) {
            place_keeper::of(widget)->hidden();
            return;
        }
        if (never_takes_focus(widget))
            tell_manager_of_bystander(widget);
        else if (role_of(widget) == window_role::input)
            tell_manager_of_dialog(widget);
        name_if_untitled(widget);
        start_size_steps_at_own_size(widget);
        place_keeper::of(widget)->shown();
    }
};

} // namespace

void mark_own_windows()
{
    auto* marker = new own_window_marker(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(marker);
    QCoreApplication::instance()->installNativeEventFilter(marker);
}

void set_window_role(QWidget* window, window_role role)
{
    window->setProperty(role_property, int(role));
    if (window->isWindow() && window->internalWinId())
        apply_mark(window->windowHandle(), role);
}

window_role role_of(const QWidget* window)
{
    const QVariant given = window->property(role_property);
    if (given.isValid())
        return window_role(given.toInt());
    if (qobject_cast<const QDialog*>(window) || window->windowType() == Qt::Popup || window->isModal())
        return window_role::input;
    return window_role::control;
}

bool input_window_open(const QWidget* besides)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [besides](const QWidget* window) {
        return window != besides && window->isVisible() && role_of(window) == window_role::input;
    });
}

} // namespace platform
