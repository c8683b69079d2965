/*
 * Registers a virtual object on the session bus whose responder lives on a separate thread,
 * records incoming calls as text and replies with a fixed list of values. The list of calls is
 * shared between that thread and the test, so both sides take the mutex.
 */
#include "tests/support/bus_service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>

namespace support {

class bus_service::responder : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        QStringList arguments;
        for (const QVariant& argument : message.arguments())
            arguments << argument.toString();
        const QMutexLocker lock(&mutex);
        calls << message.member() + '(' + arguments.join(", ") + ')';
        return bus.send(message.createReply(answer));
    }

    QVariantList answer;
    QMutex mutex;
    QStringList calls;
};

bus_service::bus_service(const QString& name, const QVariantList& answer, const QString& path)
    : m_name(name)
    , m_responder(std::make_unique<responder>())
{
    // Set before the object is registered, because handleMessage() reads the answer without taking
    // the lock.
    m_responder->answer = answer;
    m_responder->moveToThread(&m_thread);
    m_thread.start();
    // A connection of its own, named after the service, keeps it apart from the default one that
    // the tested code may use.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    const QString served = path.isEmpty() ? "/" + name.section('.', 0, 0) : path;
    if (!bus.registerVirtualObject(served, m_responder.get(), QDBusConnection::SubPath) || !bus.registerService(name))
        qFatal("cannot offer %s", qPrintable(name));
}

bus_service::~bus_service()
{
    // Leaves the bus before stopping the thread. The thread must have ended before the members are
    // destroyed: the responder goes first, and a QThread may not be destroyed while running.
    QDBusConnection(m_name).unregisterService(m_name);
    QDBusConnection::disconnectFromBus(m_name);
    m_thread.quit();
    m_thread.wait();
}

QStringList bus_service::calls() const
{
    const QMutexLocker lock(&m_responder->mutex);
    return m_responder->calls;
}

} // namespace support
