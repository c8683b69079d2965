#include "platform/desktop/x11/selection_watch.h"

#include "platform/desktop/x11/connection.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QX11Info>

#include <utility>

#include <xcb/xfixes.h>

namespace platform::x11 {

selection_watch* selection_watch::compositor()
{
    return of("_NET_WM_CM_S");
}

selection_watch* selection_watch::tray()
{
    return of("_NET_SYSTEM_TRAY_S");
}

selection_watch* selection_watch::of(const QByteArray& prefix)
{
    // Each goes with the application object, its parent.
    static QHash<QByteArray, QPointer<selection_watch>> watches;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->thread() != QThread::currentThread())
        return nullptr;
    QPointer<selection_watch>& watch = watches[prefix];
    if (watch || !QX11Info::isPlatformX11())
        return watch;
    connection& x = connection::gui();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return nullptr;
    const auto version = x.reply(xcb_xfixes_query_version_reply,
                                 xcb_xfixes_query_version(x, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION));
    if (!version)
        return nullptr;
    const xcb_atom_t selection = x.atom(prefix + QByteArray::number(QX11Info::appScreen()));
    watch = new selection_watch(application, selection, xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    return watch;
}

selection_watch::selection_watch(QObject* parent, xcb_atom_t selection, uint8_t notify_event)
    : QObject(parent)
    , m_selection(selection)
    , m_notify_event(notify_event)
{
    connection& x = connection::gui();
    // Asked after the notices are on, so that no change falls between; the notices that come later are newer.
    xcb_xfixes_select_selection_input(x, x.root(), selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    const auto owner = x.reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(x, selection));
    m_owned = owner && owner->owner != XCB_NONE;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool selection_watch::nativeEventFilter(const QByteArray& type, void* message, long* /*result*/)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if (event_kind(event) != m_notify_event)
        return false;
    const auto* notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notice->selection != m_selection)
        return false;
    // Qt follows the same selection on the same connection, so a change can be told twice. A manager that replaces
    // another changes nothing for a window.
    const bool owned = notice->owner != XCB_NONE;
    if (std::exchange(m_owned, owned) != owned)
        QMetaObject::invokeMethod(this, &selection_watch::changed, Qt::QueuedConnection);
    return false;
}

} // namespace platform::x11
