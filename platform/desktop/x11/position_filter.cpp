#include "platform/desktop/x11/position_filter.h"

#include "platform/desktop/x11/connection.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace platform::x11 {
namespace {

bool is_own_top_level(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [id](const QWindow* window) {
        return window->handle() && window->type() != Qt::ForeignWindow && window->winId() == id;
    });
}

} // namespace

void position_filter::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installNativeEventFilter(new position_filter(application));
}

bool position_filter::nativeEventFilter(const QByteArray& type, void* message, long* /*result*/)
{
    if (type != "xcb_generic_event_t")
        return false;

    const uint8_t kind = static_cast<xcb_generic_event_t*>(message)->response_type;
    if (kind == XCB_REPARENT_NOTIFY) {
        const auto* event = static_cast<xcb_reparent_notify_event_t*>(message);
        if (event->parent == connection::gui().root())
            m_framed.remove(event->window);
        else
            m_framed.insert(event->window);
    } else if (kind == XCB_DESTROY_NOTIFY) {
        m_framed.remove(static_cast<xcb_destroy_notify_event_t*>(message)->window);
    } else if (kind == XCB_CONFIGURE_NOTIFY) {
        auto* event = static_cast<xcb_configure_notify_event_t*>(message);
        // Qt takes the position in a configure event that a client sent as it stands.
        if (!m_framed.contains(event->window) && is_own_top_level(event->window))
            event->response_type |= sent_event_bit;
    }
    return false;
}

} // namespace platform::x11
