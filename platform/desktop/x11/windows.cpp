#include "platform/desktop/windows.h"

#include "platform/deskmedia/picture/monitor_order.h"
#include "platform/desktop/x11/connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

using x11::connection;

/// Who asks, in an EWMH request. A pager acts for the user, so focus-stealing prevention lets it pass.
enum request_source : quint32 { from_application = 1, from_pager = 2 };

// ICCCM's WM_HINTS: nine numbers, of which the first says which of the others count, and the third is the state in
// which the window manager maps the window.
constexpr int wm_hints_length = 9;
constexpr int wm_hints_flags = 0;
constexpr int wm_hints_initial_state = 2;
constexpr quint32 state_hint = 1U << 1U;
constexpr quint32 normal_state = 1;

/// Qt marks a minimised window to be mapped iconic, and leaves that mark when the window manager restores the window.
void map_in_normal_state(xcb_window_t window)
{
    connection& x = connection::gui();
    QVector<quint32> hints = x.numbers(window, "WM_HINTS");
    hints.resize(std::max<int>(hints.size(), wm_hints_length));
    if ((hints[wm_hints_flags] & state_hint) && hints[wm_hints_initial_state] == normal_state)
        return;
    hints[wm_hints_flags] |= state_hint;
    hints[wm_hints_initial_state] = normal_state;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<uint32_t>(hints.size()), hints.constData());
}

auto attributes_of(window_id window)
{
    connection& x = connection::gui();
    return x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x, window));
}

/// Qt scales a screen's size, rounding it, but not its origin.
QRect estimated_rect(const QScreen* screen)
{
    return {screen->geometry().topLeft(), screen->size() * screen->devicePixelRatio()};
}

/// A ratio that comes from the screen's millimetres can be 0.9999999, which must not cost a pixel.
int truncated(qreal value)
{
    constexpr qreal slack = 0.001;
    return int(value + std::copysign(slack, value));
}

/// Scaled about the screen's origin, by its ratio or by the inverse of it.
QPoint scaled(const QScreen* screen, QPoint point, bool to_device)
{
    const QPoint origin = screen->geometry().topLeft();
    const qreal factor = to_device ? screen->devicePixelRatio() : 1 / screen->devicePixelRatio();
    const QPoint offset = point - origin;
    return origin + QPoint(truncated(offset.x() * factor), truncated(offset.y() * factor));
}

/// By its corners, so that rectangles side by side stay so.
QRect scaled(const QScreen* screen, const QRect& rect, bool to_device)
{
    return {scaled(screen, rect.topLeft(), to_device),
            scaled(screen, rect.bottomRight() + QPoint(1, 1), to_device) - QPoint(1, 1)};
}

const QScreen* screen_showing_device(QPoint device)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto shows = std::find_if(screens.begin(), screens.end(),
                                    [&](const QScreen* screen) { return estimated_rect(screen).contains(device); });
    return shows != screens.end() ? *shows : QGuiApplication::primaryScreen();
}

const QScreen* screen_showing_logical(QPoint logical)
{
    const QScreen* screen = QGuiApplication::screenAt(logical);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

bool is_wayland_session()
{
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    return type == "wayland" || (type != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

bool desktop_sets_scale()
{
    connection x;
    return x.property(x.root(), "RESOURCE_MANAGER").contains("Xft.dpi:");
}

namespace {

/// The screen that holds the monitor; while Qt has not caught up with a change, the one that it overlaps most.
QScreen* screen_for(const QRect& device, const QList<QScreen*>& screens)
{
    QScreen* best = nullptr;
    qint64 overlap = 0;
    for (QScreen* screen : screens) {
        const QRect estimate = estimated_rect(screen);
        if (estimate.contains(device))
            return screen;
        const QRect common = estimate & device;
        if (qint64(common.width()) * common.height() > overlap) {
            overlap = qint64(common.width()) * common.height();
            best = screen;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

} // namespace

QVector<monitor_info> recordable_monitors()
{
    connection& x = connection::gui();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<monitor_info> monitors;
    int index = 0;
    for (const monitor_order::Monitor& listed : monitor_order::list(x, x.root())) {
        const QRect device(listed.x, listed.y, listed.width, listed.height);
        if (QScreen* screen = screen_for(device, screens))
            monitors.append({index, {listed.output, device}, device, scaled(screen, device, false), screen});
        ++index;
    }
    return monitors;
}

bool screens_show_monitors(const QVector<monitor_info>& monitors)
{
    // By the middles: at a fractional scale a screen's estimate may reach a pixel into its neighbour.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto on_a_screen = [&](const monitor_info& monitor) {
        return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
            return estimated_rect(screen).contains(monitor.device.center());
        });
    };
    const auto shows_one = [&](const QScreen* screen) {
        return std::any_of(monitors.begin(), monitors.end(), [&](const monitor_info& monitor) {
            return monitor.device.contains(estimated_rect(screen).center());
        });
    };
    return std::all_of(monitors.begin(), monitors.end(), on_a_screen) &&
           std::all_of(screens.begin(), screens.end(), shows_one);
}

namespace {

/// monitor_of(), from a list already asked for.
std::optional<monitor_info> monitor_showing(const QScreen* screen, const QVector<monitor_info>& monitors)
{
    const QRect estimate = estimated_rect(screen);
    // Qt rounds a scaled size, so the same place and size means the same size once scaled.
    const qreal ratio = screen->devicePixelRatio();
    for (const monitor_info& monitor : monitors) {
        if (monitor.device.topLeft() == estimate.topLeft() && monitor.device.size() / ratio == screen->size())
            return monitor;
    }
    for (const monitor_info& monitor : monitors) {
        if (monitor.screen == screen)
            return monitor;
    }
    return std::nullopt;
}

/// monitor_under(), from a list already asked for.
std::optional<monitor_info> monitor_holding(QPoint device_point, const QVector<monitor_info>& monitors)
{
    const auto found = std::find_if(monitors.begin(), monitors.end(),
                                    [&](const monitor_info& monitor) { return monitor.device.contains(device_point); });
    return found != monitors.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

std::optional<monitor_info> monitor_of(const QScreen* screen)
{
    return monitor_showing(screen, recordable_monitors());
}

std::optional<monitor_info> monitor_under(QPoint device_point)
{
    return monitor_holding(device_point, recordable_monitors());
}

std::optional<monitor_info> monitor_at(QPoint device_point)
{
    const QVector<monitor_info> monitors = recordable_monitors();
    if (const std::optional<monitor_info> holder = monitor_holding(device_point, monitors))
        return holder;
    if (const std::optional<monitor_info> primary = monitor_showing(QGuiApplication::primaryScreen(), monitors))
        return primary;
    return monitors.isEmpty() ? std::nullopt : std::optional(monitors.first());
}

std::optional<monitor_info> monitor_with_index(int index)
{
    const QVector<monitor_info> monitors = recordable_monitors();
    const auto found = std::find_if(monitors.begin(), monitors.end(),
                                    [index](const monitor_info& monitor) { return monitor.index == index; });
    return found != monitors.end() ? std::optional(*found) : std::nullopt;
}

std::optional<monitor_info> monitor_with_identity(const monitor_identity& identity)
{
    const QVector<monitor_info> monitors = recordable_monitors();
    const auto found = std::find_if(monitors.begin(), monitors.end(),
                                    [&](const monitor_info& monitor) { return monitor.identity == identity; });
    return found != monitors.end() ? std::optional(*found) : std::nullopt;
}

bool monitor_identity::operator==(const monitor_identity& other) const
{
    const auto listed = [](const monitor_identity& identity) {
        const QRect& rect = identity.device;
        return monitor_order::Monitor{rect.x(), rect.y(), rect.width(), rect.height(), identity.output};
    };
    return monitor_order::same_monitor(listed(*this), listed(other));
}

QPixmap grab_monitor(const monitor_info& monitor)
{
    // Qt grabs a screen whole, in device pixels, and a monitor may be a part of one. Qt scales no screen's origin.
    const QPixmap screen = monitor.screen->grabWindow(0);
    QPixmap part = screen.copy(monitor.device.translated(-monitor.screen->geometry().topLeft()));
    part.setDevicePixelRatio(1);
    return part;
}

QRect screen_rect(const QScreen* screen)
{
    const std::optional<monitor_info> monitor = monitor_of(screen);
    return monitor ? monitor->device : estimated_rect(screen);
}

QPoint to_logical(QPoint device)
{
    return scaled(screen_showing_device(device), device, false);
}

QRect to_logical(const QRect& device)
{
    return scaled(screen_showing_device(device.center()), device, false);
}

QPoint to_device(QPoint logical)
{
    return scaled(screen_showing_logical(logical), logical, true);
}

QRect to_device(const QRect& logical)
{
    const QScreen* screen = screen_showing_logical(logical.center());
    return logical == screen->geometry() ? screen_rect(screen) : scaled(screen, logical, true);
}

QRect cover_device_rect(QWidget* window, const QRect& device)
{
    const QScreen* screen = screen_showing_device(device.center());
    const qreal ratio = screen->devicePixelRatio();
    // Rounded up, less the slack of a ratio that comes out a hair above the true one.
    const auto covering = [ratio](int length) {
        constexpr qreal slack = 0.001;
        return int(std::ceil(length / ratio - slack));
    };
    const QRect logical(scaled(screen, device.topLeft(), false),
                        QSize(covering(device.width()), covering(device.height())));
    window->setGeometry(logical);
    // Qt's own request rounds the size; this one, sent after it, gives the exact one, which Qt takes up as the server
    // reports it.
    connection& x = connection::gui();
    const uint32_t place[] = {uint32_t(device.x()), uint32_t(device.y()), uint32_t(device.width()),
                              uint32_t(device.height())};
    xcb_configure_window(x, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         place);
    xcb_flush(x);
    return logical;
}

namespace {

/// The windows that may be docks: those on the root window, and those that a manager framed. A manager that keeps
/// its docks out of its list of clients (i3 does) still frames them, or leaves them on the root window.
QVector<xcb_window_t> possible_docks(connection& x)
{
    QVector<xcb_window_t> windows;
    const auto top = x.reply(xcb_query_tree_reply, xcb_query_tree(x, x.root()));
    if (!top)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(top.get());
    QVector<xcb_query_tree_cookie_t> asked;
    for (int i = 0; i < xcb_query_tree_children_length(top.get()); ++i) {
        windows.append(children[i]);
        asked.append(xcb_query_tree(x, children[i]));
    }
    for (const xcb_query_tree_cookie_t cookie : asked) {
        if (const auto framed = x.reply(xcb_query_tree_reply, cookie)) {
            const xcb_window_t* inner = xcb_query_tree_children(framed.get());
            windows.append(QVector<xcb_window_t>(inner, inner + xcb_query_tree_children_length(framed.get())));
        }
    }
    return windows;
}

/// The screen's part that the docks leave, for a window manager that states no work area: the edges that their
/// struts reserve are cut off where they lie over the screen.
QRect less_docks(connection& x, QRect area)
{
    const auto root = x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, x.root()));
    if (!root)
        return area;
    const int width = root->width;
    const int height = root->height;
    for (const xcb_window_t window : possible_docks(x)) {
        QVector<quint32> strut = x.numbers(window, "_NET_WM_STRUT_PARTIAL");
        if (strut.size() < 12) {
            // The older kind reserves whole edges of the root window.
            strut = x.numbers(window, "_NET_WM_STRUT").mid(0, 4);
            if (strut.size() < 4)
                continue;
            strut += {0, quint32(height - 1), 0, quint32(height - 1), 0, quint32(width - 1), 0, quint32(width - 1)};
        }
        if (!x.is_dock(window))
            continue;
        // awesome states no span (both of its ends 0): its bar reserves the edge along the bar itself, which lies on
        // one monitor.
        const QRect own = window_client_rect(window);
        const auto span = [&](int index, int own_start, int own_end) {
            if (strut[index] == 0 && strut[index + 1] == 0 && !own.isNull())
                return std::pair<int, int>(own_start, own_end);
            return std::pair<int, int>(int(strut[index]), int(strut[index + 1]));
        };
        const auto [left_top, left_bottom] = span(4, own.top(), own.bottom());
        const auto [right_top, right_bottom] = span(6, own.top(), own.bottom());
        const auto [top_left, top_right] = span(8, own.left(), own.right());
        const auto [bottom_left, bottom_right] = span(10, own.left(), own.right());
        const QRect reserved[] = {
            QRect(QPoint(0, left_top), QPoint(int(strut[0]) - 1, left_bottom)),
            QRect(QPoint(width - int(strut[1]), right_top), QPoint(width - 1, right_bottom)),
            QRect(QPoint(top_left, 0), QPoint(top_right, int(strut[2]) - 1)),
            QRect(QPoint(bottom_left, height - int(strut[3])), QPoint(bottom_right, height - 1)),
        };
        if (reserved[0].intersects(area))
            area.setLeft(std::max(area.left(), reserved[0].right() + 1));
        if (reserved[1].intersects(area))
            area.setRight(std::min(area.right(), reserved[1].left() - 1));
        if (reserved[2].intersects(area))
            area.setTop(std::max(area.top(), reserved[2].bottom() + 1));
        if (reserved[3].intersects(area))
            area.setBottom(std::min(area.bottom(), reserved[3].top() - 1));
    }
    return area;
}

} // namespace

QRect available_area(const QScreen* screen)
{
    QRect device = to_device(screen->availableGeometry());
    connection& x = connection::gui();
    // Qt takes the work area that the manager states, else the whole screen.
    if (x.numbers(x.root(), "_NET_WORKAREA").isEmpty())
        device = less_docks(x, device);
    return to_logical(device);
}

QRect available_area(const monitor_info& monitor)
{
    const QRect area = available_area(monitor.screen) & monitor.logical;
    return area.isEmpty() ? monitor.logical : area;
}

QVector<window_info> list_windows()
{
    connection& x = connection::gui();
    QVector<window_info> windows;
    for (const window_id id : x.clients()) {
        if (x.is_dock(id) || x.is_desktop(id))
            continue;
        window_info window;
        window.id = id;
        window.title = window_title(id);
        window.visible = is_window_visible(id);
        window.transient = x.numbers(id, "WM_TRANSIENT_FOR").value(0) != XCB_NONE;
        window.own = QWidget::find(id) != nullptr;
        window.client = window_client_rect(id);
        // Asked last: a window that still has a frame now was there for all the questions above.
        window.frame = window_frame_rect(id);
        if (!window.frame.isNull())
            windows.prepend(window);
    }
    return windows;
}

bool window_exists(window_id window)
{
    return attributes_of(window) != nullptr;
}

bool is_window_visible(window_id window)
{
    const auto attributes = attributes_of(window);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !is_window_minimized(window);
}

bool is_window_minimized(window_id window)
{
    return connection::gui().lists_atom(window, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN");
}

QString window_title(window_id window)
{
    connection& x = connection::gui();
    const QByteArray title = x.property(window, "_NET_WM_NAME");
    return title.isEmpty() ? QString::fromLatin1(x.property(window, "WM_NAME")) : QString::fromUtf8(title);
}

QRect window_frame_rect(window_id window)
{
    const QVector<quint32> extents =
        connection::gui().numbers(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    const QRect client = window_client_rect(window);
    if (client.isNull() || extents.size() != 4)
        return client;
    return client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3]));
}

QRect window_client_rect(window_id window)
{
    connection& x = connection::gui();
    const auto size = x.reply(xcb_get_geometry_reply, xcb_get_geometry(x, window));
    const auto place = x.reply(xcb_translate_coordinates_reply, xcb_translate_coordinates(x, window, x.root(), 0, 0));
    return size && place ? QRect(place->dst_x, place->dst_y, size->width, size->height) : QRect();
}

void activate_window(window_id window)
{
    connection::gui().ask_window_manager(window, "_NET_ACTIVE_WINDOW", {from_pager, XCB_CURRENT_TIME});
}

/// Asks the window manager to raise and focus one of our windows, for the user's last action with us: a click, a key
/// or a hot key. A manager that prevents focus stealing weighs that time against the user's work elsewhere. It
/// ignores a window that is not mapped yet, so the request waits for the window's first exposure; Qt's own request
/// for a window that is being mapped does not reach every manager.
void activate_for_user(QWidget* widget)
{
    QWindow* window = widget->windowHandle();
    const auto ask = [window] {
        connection::gui().ask_window_manager(
            static_cast<xcb_window_t>(window->winId()), "_NET_ACTIVE_WINDOW",
            {from_application, static_cast<quint32>(QX11Info::appUserTime()), XCB_NONE});
    };
    if (window->isExposed()) {
        ask();
        return;
    }

    /// Asks once, at the exposure, unless the window is shown again before.
    class at_exposure : public QObject
    {
    public:
        at_exposure(QWindow* window, std::function<void()> act) : QObject(window), m_act(std::move(act))
        {
            setObjectName("activation");
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                m_act();
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_act;
    };
    delete window->findChild<QObject*>("activation", Qt::FindDirectChildrenOnly);
    new at_exposure(window, ask);
}

void show_restored(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    map_in_normal_state(static_cast<xcb_window_t>(window->winId()));
    window->show();
    window->raise();
    window->activateWindow();
    // Also a mapped window that is minimised without Qt knowing: the manager restores what it activates.
    activate_for_user(window);
}

void set_stays_on_top(QWidget* window, bool on_top)
{
    connection& x = connection::gui();
    x.ask_window_manager(
        window->winId(), "_NET_WM_STATE",
        {on_top, x.atom("_NET_WM_STATE_ABOVE"), x.atom("_NET_WM_STATE_STAYS_ON_TOP"), from_application});
}

void on_frame_changes(QObject* context, std::function<void(QWidget*)> changed)
{
    class frame_watch : public QObject, public QAbstractNativeEventFilter
    {
    public:
        frame_watch(QObject* context, std::function<void(QWidget*)> changed)
            : QObject(context)
            , m_changed(std::move(changed))
            , m_extents(connection::gui().atom("_NET_FRAME_EXTENTS"))
        {
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        ~frame_watch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
        Q_DISABLE_COPY_MOVE(frame_watch)

        bool nativeEventFilter(const QByteArray& type, void* message, long* /*result*/) override
        {
            if (type != "xcb_generic_event_t" ||
                x11::event_kind(static_cast<xcb_generic_event_t*>(message)) != XCB_PROPERTY_NOTIFY)
                return false;
            const auto* event = static_cast<xcb_property_notify_event_t*>(message);
            if (event->atom != m_extents)
                return false;
            QWidget* widget = QWidget::find(event->window);
            if (!widget || !widget->isWindow())
                return false;
            // Qt takes the new frame in as this event goes on to it.
            QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
                if (window)
                    m_changed(window);
            });
            return false;
        }

    private:
        std::function<void(QWidget*)> m_changed;
        xcb_atom_t m_extents;
    };
    new frame_watch(context, std::move(changed));
}

} // namespace platform
