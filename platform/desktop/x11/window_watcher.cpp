#include "platform/desktop/window_watcher.h"

#include "platform/desktop/x11/connection.h"

#include <QSocketNotifier>

namespace platform {

window_watcher::window_watcher(window_id window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_connection(std::make_unique<x11::connection>())
{
    // On a connection of its own, so that watching one of our windows leaves Qt's choice of events alone.
    x11::connection& x = *m_connection;
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (x.check(xcb_change_window_attributes_checked(x, window, XCB_CW_EVENT_MASK, &events))) {
        auto* notifier = new QSocketNotifier(xcb_get_file_descriptor(x), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &window_watcher::read_events);
    }
    m_frame = window_frame_rect(window);
    QMetaObject::invokeMethod(this, &window_watcher::read_events, Qt::QueuedConnection);
}

window_watcher::~window_watcher()
{
    // Before the descriptor is closed.
    delete findChild<QSocketNotifier*>();
}

void window_watcher::read_events()
{
    // The events only say that something happened; the window's present state decides what to report.
    while (x11::owned<xcb_generic_event_t>(xcb_poll_for_event(*m_connection))) {
    }
    const state previous = m_state;
    m_state = !window_exists(m_window) ? state::gone : is_window_visible(m_window) ? state::shown : state::unseen;

    if (m_state == state::shown) {
        const QRect frame = window_frame_rect(m_window);
        if (!frame.isNull() && frame != std::exchange(m_frame, frame))
            emit moved(frame);
    } else if (m_state != previous) {
        m_state == state::gone ? emit closed() : emit hidden();
    }
}

} // namespace platform
