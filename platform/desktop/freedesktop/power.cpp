#include "platform/desktop/power.h"

#include "platform/desktop/freedesktop/bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace platform {
namespace {

using freedesktop::bus_object;

constexpr bus_object login_manager{"org.freedesktop.login1", "/org/freedesktop/login1",
                                   "org.freedesktop.login1.Manager"};
constexpr bus_object screen_saver{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                  "org.freedesktop.ScreenSaver"};
constexpr int order_timeout_ms = 5000;

bool order(const char* method)
{
    const bool may_ask_for_password = false;
    const QDBusMessage reply = QDBusConnection::systemBus().call(login_manager.call(method, {may_ask_for_password}),
                                                                 QDBus::Block, order_timeout_ms);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    qWarning() << method << "was refused:" << reply.errorMessage();
    return false;
}

} // namespace

struct keep_awake::inhibitors {
    QDBusPendingCall sleep;   ///< Its reply holds a descriptor; logind lets go when that is closed with the reply.
    QDBusPendingCall display; ///< Its reply holds a cookie to hand back.
};

keep_awake::keep_awake(const QString& reason)
{
    const QString program = QCoreApplication::applicationName();
    m_inhibitors.reset(new inhibitors{
        QDBusConnection::systemBus().asyncCall(login_manager.call("Inhibit", {"idle:sleep", program, reason, "block"})),
        QDBusConnection::sessionBus().asyncCall(screen_saver.call("Inhibit", {program, reason}))});
}

keep_awake::~keep_awake()
{
    if (!QCoreApplication::instance())
        return;
    // The cookie may not have arrived yet.
    auto* watcher = new QDBusPendingCallWatcher(m_inhibitors->display, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher] {
        const QDBusPendingReply<uint> cookie = *watcher;
        if (cookie.isValid())
            QDBusConnection::sessionBus().send(screen_saver.call("UnInhibit", {cookie.value()}));
        watcher->deleteLater();
    });
}

bool shut_down_computer()
{
    return order("PowerOff");
}

bool suspend_computer()
{
    return order("Suspend");
}

} // namespace platform
