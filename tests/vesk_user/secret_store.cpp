#include "secret_store.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>

namespace {

constexpr char name[] = "org.freedesktop.secrets";
constexpr char collection[] = "/org/freedesktop/secrets/collection/login";
constexpr char session[] = "/org/freedesktop/secrets/session/s1";
constexpr char item_prefix[] = "/org/freedesktop/secrets/collection/login/";

} // namespace

class secret_store::service : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        const QString method = message.member();
        const QVariantList in = message.arguments();
        QVariantList out;
        const QMutexLocker lock(&mutex);
        if (method == "OpenSession") {
            out = {QVariant::fromValue(QDBusVariant(QString())), QVariant::fromValue(QDBusObjectPath(session))};
        } else if (method == "SearchItems") {
            QList<QDBusObjectPath> unlocked;
            QList<QDBusObjectPath> hidden;
            for (int i = 0; i < stored.size(); ++i)
                (locked ? hidden : unlocked) << QDBusObjectPath(item_prefix + QString::number(i));
            out = {QVariant::fromValue(unlocked), QVariant::fromValue(hidden)};
        } else if (method == "GetSecret") {
            const int index = message.path().mid(int(sizeof item_prefix) - 1).toInt();
            QDBusArgument secret;
            secret.beginStructure();
            secret << QDBusObjectPath(session) << QByteArray() << stored.value(index) << QString("text/plain");
            secret.endStructure();
            out = {QVariant::fromValue(secret)};
        } else if (method == "ReadAlias") {
            out = {QVariant::fromValue(QDBusObjectPath(collection))};
        } else if (method == "Get") {
            out = {QVariant::fromValue(QDBusVariant(locked))};
        } else if (method == "CreateItem") {
            if (locked)
                return bus.send(message.createErrorReply("org.freedesktop.Secret.Error.IsLocked", "locked"));
            QDBusObjectPath from;
            QByteArray parameters;
            QByteArray value;
            QString type;
            const QDBusArgument secret = in.value(1).value<QDBusArgument>();
            secret.beginStructure();
            secret >> from >> parameters >> value >> type;
            secret.endStructure();
            stored << value;
            out = {QVariant::fromValue(QDBusObjectPath(item_prefix + QString::number(stored.size() - 1))),
                   QVariant::fromValue(QDBusObjectPath("/"))};
        }
        return bus.send(message.createReply(out));
    }

    bool locked = false;
    QList<QByteArray> stored;
    mutable QMutex mutex;
};

secret_store::secret_store(bool locked) : m_service(std::make_unique<service>())
{
    m_service->locked = locked;
    m_service->moveToThread(&m_thread);
    m_thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    if (!bus.registerVirtualObject("/org/freedesktop/secrets", m_service.get(), QDBusConnection::SubPath) ||
        !bus.registerService(name))
        qFatal("cannot offer the secret store");
}

secret_store::~secret_store()
{
    QDBusConnection(name).unregisterService(name);
    QDBusConnection::disconnectFromBus(name);
    m_thread.quit();
    m_thread.wait();
}

QList<QByteArray> secret_store::secrets() const
{
    const QMutexLocker lock(&m_service->mutex);
    return m_service->stored;
}
