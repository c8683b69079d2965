// The system tray of shell.h.

#include "platform/desktop/freedesktop/bus.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/x11/selection_watch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QSystemTrayIcon>

namespace platform {
namespace {

/// Where trays that speak D-Bus register; Qt puts its icon there while one does.
constexpr freedesktop::bus_object notifier_watcher{"org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                                   "org.freedesktop.DBus.Properties"};

bool has_bus_tray()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(notifier_watcher.service))
        return false;
    const QDBusReply<QDBusVariant> host = bus.call(notifier_watcher.call(
        "Get", {QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("IsStatusNotifierHostRegistered")}));
    return host.isValid() && host.value().variant().toBool();
}

/// Tells when a tray that speaks D-Bus comes or goes; made on first use, for the life of the application object.
QDBusServiceWatcher* bus_tray_watch()
{
    static QPointer<QDBusServiceWatcher> watch;
    if (!watch && QCoreApplication::instance() && QDBusConnection::sessionBus().isConnected())
        watch = new QDBusServiceWatcher(notifier_watcher.service, QDBusConnection::sessionBus(),
                                        QDBusServiceWatcher::WatchForOwnerChange, QCoreApplication::instance());
    return watch;
}

} // namespace

bool has_system_tray()
{
    // The selection's owner as the last notice told it: Qt's own answer can lag a tray that has just gone.
    if (const x11::selection_watch* watch = x11::selection_watch::tray())
        return watch->is_owned() || has_bus_tray();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void when_system_tray_changes(QObject* context, std::function<void()> changed)
{
    if (x11::selection_watch* watch = x11::selection_watch::tray())
        QObject::connect(watch, &x11::selection_watch::changed, context, changed);
    if (QDBusServiceWatcher* watch = bus_tray_watch())
        QObject::connect(watch, &QDBusServiceWatcher::serviceOwnerChanged, context, [changed] { changed(); });
}

} // namespace platform
