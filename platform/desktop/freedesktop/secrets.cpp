// Keys in the desktop's secret store (the Secret Service on D-Bus), or in a private file where it is not at hand.

#include "platform/desktop/secrets.h"

#include "platform/base/folders.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using attributes = QMap<QString, QString>;

/// A secret as the Secret Service carries it: (session, parameters, value, content type).
struct secret_value {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString content_type;
};

} // namespace

Q_DECLARE_METATYPE(secret_value)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const secret_value& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.content_type;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, secret_value& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.content_type;
    argument.endStructure();
    return argument;
}

constexpr char service_name[] = "org.freedesktop.secrets";
constexpr char service_path[] = "/org/freedesktop/secrets";
constexpr char service_interface[] = "org.freedesktop.Secret.Service";
constexpr char collection_interface[] = "org.freedesktop.Secret.Collection";
constexpr char item_interface[] = "org.freedesktop.Secret.Item";
constexpr char properties_interface[] = "org.freedesktop.DBus.Properties";
/// A store that does not answer in this time counts as absent; start-up must not hang on it.
constexpr int call_timeout_ms = 3000;
constexpr char application[] = "Quelmo";

/// A short conversation with the Secret Service, over a session without transport encryption: the bus is the
/// user's own.
class secret_service
{
public:
    secret_service() : m_bus(QDBusConnection::sessionBus())
    {
        qDBusRegisterMetaType<attributes>();
        qDBusRegisterMetaType<secret_value>();
        if (!m_bus.isConnected() || !m_bus.interface() || !m_bus.interface()->isServiceRegistered(service_name))
            return;
        const QDBusMessage reply =
            call(service_path, service_interface, "OpenSession", {"plain", QVariant::fromValue(QDBusVariant(""))});
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            m_session = reply.arguments().at(1).value<QDBusObjectPath>();
    }

    ~secret_service()
    {
        if (!m_session.path().isEmpty())
            call(m_session.path(), "org.freedesktop.Secret.Session", "Close", {});
    }

    bool usable() const { return !m_session.path().isEmpty(); }

    /// The stored secret, or empty when there is none that can be read without asking the user.
    QByteArray find(const attributes& match)
    {
        const QDBusMessage reply = call(service_path, service_interface, "SearchItems", {QVariant::fromValue(match)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
        for (const QDBusObjectPath& item : unlocked) {
            const QDBusMessage secret =
                call(item.path(), item_interface, "GetSecret", {QVariant::fromValue(m_session)});
            if (secret.type() == QDBusMessage::ReplyMessage && !secret.arguments().isEmpty()) {
                const auto value = qdbus_cast<secret_value>(secret.arguments().at(0));
                if (!value.value.isEmpty())
                    return value.value;
            }
        }
        return {};
    }

    /// Stores the secret in the default collection, if that is unlocked; no prompt is ever answered.
    bool store(const QString& label, const attributes& match, const QByteArray& value)
    {
        const QDBusMessage alias = call(service_path, service_interface, "ReadAlias", {"default"});
        if (alias.type() != QDBusMessage::ReplyMessage || alias.arguments().isEmpty())
            return false;
        const QString collection = alias.arguments().at(0).value<QDBusObjectPath>().path();
        if (collection.isEmpty() || collection == "/")
            return false;
        const QDBusMessage locked = call(collection, properties_interface, "Get", {collection_interface, "Locked"});
        if (locked.type() != QDBusMessage::ReplyMessage || locked.arguments().isEmpty() ||
            locked.arguments().at(0).value<QDBusVariant>().variant().toBool())
            return false;

        const QVariantMap properties{
            {"org.freedesktop.Secret.Item.Label", label},
            {"org.freedesktop.Secret.Item.Attributes", QVariant::fromValue(match)},
        };
        const secret_value secret{m_session, {}, value, "application/octet-stream"};
        const QDBusMessage reply =
            call(collection, collection_interface, "CreateItem", {properties, QVariant::fromValue(secret), true});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
            return false;
        // An item path of "/" means that the store wants a prompt first; we do not show one.
        return reply.arguments().at(0).value<QDBusObjectPath>().path() != "/";
    }

private:
    QDBusMessage call(const QString& path, const char* interface, const char* method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service_name, path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, call_timeout_ms);
    }

    QDBusConnection m_bus;
    QDBusObjectPath m_session;
};

QString key_file(const QString& purpose)
{
    return platform::config_folder() + "/keys/" + purpose + ".key";
}

QByteArray read_key_file(const QString& path, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = file.read(size + 1);
    return key.size() == size ? key : QByteArray();
}

/// Written beside its place with mode 0600 from the start, then renamed over it.
bool write_key_file(const QString& path, const QByteArray& key)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const QByteArray temporary = QFile::encodeName(path + ".new");
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, key.constData(), static_cast<size_t>(key.size())) == key.size();
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (written && synced && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

QByteArray random_key(int size)
{
    QByteArray key(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(key.begin(), key.end());
    return key;
}

QByteArray load_or_make(const QString& purpose, int size)
{
    // A key file, once made, stays the key: a store that is locked one day must not split the secrets in two.
    const QString path = key_file(purpose);
    QByteArray key = read_key_file(path, size);
    if (!key.isEmpty())
        return key;

    const attributes match{{"application", application}, {"purpose", purpose}};
    secret_service store;
    if (store.usable()) {
        key = store.find(match);
        if (key.size() == size)
            return key;
    }
    key = random_key(size);
    if (store.usable() && store.store(QString("%1 %2").arg(application, purpose), match, key))
        return key;
    if (write_key_file(path, key))
        return key;
    qWarning() << "No place to keep the key for" << purpose;
    return {};
}

} // namespace

namespace platform {

QByteArray user_key(const QString& purpose, int size)
{
    static QMutex mutex;
    static QMap<QString, QByteArray> keys;
    const QMutexLocker lock(&mutex);
    QByteArray& key = keys[purpose];
    if (key.size() != size)
        key = load_or_make(purpose, size);
    return key;
}

} // namespace platform
