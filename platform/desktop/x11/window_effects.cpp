#include "platform/desktop/window_effects.h"

#include "platform/desktop/widget_follower.h"
#include "platform/desktop/x11/capture_mark.h"
#include "platform/desktop/x11/connection.h"
#include "platform/desktop/x11/position_filter.h"
#include "platform/desktop/x11/selection_watch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWindow>
#include <QX11Info>

#include <xcb/composite.h>
#include <xcb/shape.h>

namespace platform {
namespace {

using x11::connection;

constexpr char input_region_role[] = "input_region";

constexpr int unmap_poll_ms = 10;
constexpr int unmap_limit_ms = 1000;
constexpr int repaint_ms = 150;
constexpr int fade_out_ms = 300;

void apply_input_region(QWidget* window, const QRegion& region)
{
    const qreal scale = window->devicePixelRatioF();
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& logical : region) {
        const QRect rect = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toAlignedRect();
        rectangles.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    }
    connection& x = connection::gui();
    xcb_shape_rectangles(x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window->winId(), 0, 0,
                         rectangles.size(), rectangles.data());
    xcb_flush(x);
}

/// A hidden window is still on the screen until the window manager has taken it out of its frame.
bool is_leaving(const QWindow* window)
{
    if (window->isVisible() || !window->handle())
        return false;
    connection& x = connection::gui();
    const auto tree = x.reply(xcb_query_tree_reply, xcb_query_tree(x, window->winId()));
    return tree && tree->parent != x.root();
}

/// Every program with frameless windows needs the filter, and links this file.
void install_position_filter()
{
    x11::position_filter::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_position_filter)

bool can_exclude_from_capture()
{
    return connection::gui().has_extension(xcb_composite_id);
}

void exclude_from_capture(QWindow* window)
{
    connection& x = connection::gui();
    const uint32_t yes = 1;
    x.check(xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, window->winId(), x.atom(x11::capture_mark),
                                        XCB_ATOM_CARDINAL, 32, 1, &yes));
}

void exclude_from_capture(QWidget* window)
{
    // The show event comes after the native window is made and before it is mapped.
    (new widget_follower(window, "capture_mark", {QEvent::Show}, [window](widget_follower&) {
        if (window->isWindow() && window->internalWinId())
            exclude_from_capture(window->windowHandle());
    }))->run();
}

bool can_show_translucency()
{
    if (const x11::selection_watch* watch = x11::selection_watch::compositor())
        return watch->is_owned();
    connection& x = connection::gui();
    const xcb_atom_t selection = x.atom("_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen()));
    const auto answer = x.reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(x, selection));
    return answer && answer->owner != XCB_NONE;
}

void when_translucency_changes(QObject* context, std::function<void()> changed)
{
    if (x11::selection_watch* watch = x11::selection_watch::compositor())
        QObject::connect(watch, &x11::selection_watch::changed, context, std::move(changed));
}

void start_out_clear(QWidget* window)
{
    new widget_follower(window, "clear_background", {QEvent::Show}, [window](widget_follower&) {
        // Without a compositing manager, clear is black.
        if (!window->isWindow() || !can_show_translucency())
            return;
        const uint32_t clear = 0;
        xcb_change_window_attributes(connection::gui(), window->winId(), XCB_CW_BACK_PIXEL, &clear);
    });
}

void set_input_region(QWidget* window, const QRegion& region)
{
    // Some window managers shape their frame only when the shape changes under them, so say it again once exposed.
    (new widget_follower(window, input_region_role, {QEvent::Show, QEvent::Expose}, [=](widget_follower& self) {
        if (!window->isWindow() || !window->internalWinId())
            return;
        window->windowHandle()->installEventFilter(&self);
        apply_input_region(window, region);
    }))->run();
}

void clear_input_region(QWidget* window)
{
    widget_follower::remove(window, input_region_role);
    if (!window->isWindow() || !window->internalWinId())
        return;
    connection& x = connection::gui();
    xcb_shape_mask(x, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window->winId(), 0, 0, XCB_NONE);
    xcb_flush(x);
}

void after_windows_hidden(QObject* context, std::function<void()> next)
{
    auto* poll = new QTimer(context);
    poll->callOnTimeout(context, [=, deadline = QDeadlineTimer(unmap_limit_ms)] {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        if (std::any_of(windows.begin(), windows.end(), is_leaving) && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        // Nothing tells when other programs have repainted, or when a compositing manager's fade has ended.
        QTimer::singleShot(can_show_translucency() ? fade_out_ms : repaint_ms, context, next);
    });
    poll->start(unmap_poll_ms);
}

} // namespace platform
