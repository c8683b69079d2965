/*
 * Finds the system's proxy for web requests and either describes it as text or applies it to Qt.
 * Both public functions take the first proxy with a host name from the same query. The query is
 * made anew on each call, so later changes of the system's settings are not followed until the
 * next one.
 */
#include "vesk_core/system_proxy.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QUrl>

#include <optional>

namespace {

/// The address only selects the proxy; it is never contacted.
QList<QNetworkProxy> system_proxies()
{
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl("https://www.example.com/")));
}

// A direct connection is listed as a proxy without a host. It is skipped even when it comes first,
// so a named proxy further down wins.
std::optional<QNetworkProxy> first_with_host(const QList<QNetworkProxy>& proxies)
{
    for (const QNetworkProxy& proxy : proxies) {
        if (!proxy.hostName().trimmed().isEmpty())
            return proxy;
    }
    return std::nullopt;
}

QString server_text(const QNetworkProxy& proxy)
{
    QString text = proxy.hostName().trimmed();
    if (text.contains(':')) // An IPv6 address.
        text = '[' + text + ']';
    if (proxy.type() == QNetworkProxy::Socks5Proxy)
        text.prepend("socks5h://");
    // Port 0 means that none is set.
    if (proxy.port() != 0)
        text += ':' + QString::number(proxy.port());
    return text;
}

QString credentials_text(const QNetworkProxy& proxy)
{
    const QString user = proxy.user().trimmed();
    const QString password = proxy.password().trimmed();
    // A user without a password, or the reverse, counts as no credentials.
    return user.isEmpty() || password.isEmpty() ? QString() : user + ':' + password;
}

} // namespace

bool system_proxy_server(QString& server, QString& credentials)
{
    const QList<QNetworkProxy> proxies = system_proxies();
    for (const QNetworkProxy& proxy : proxies) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy) << "host:" << proxy.hostName()
                 << "port:" << proxy.port() << "user:" << proxy.user();
    }

    const auto proxy = first_with_host(proxies);
    if (!proxy) {
        server.clear();
        credentials.clear();
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    server = server_text(*proxy);
    credentials = credentials_text(*proxy);
    qDebug() << "[system_proxy_server]" << server;
    return true;
}

bool use_system_proxy_server()
{
    const auto proxy = first_with_host(system_proxies());
    if (!proxy) {
        qDebug() << "[use_system_proxy_server] failed";
        return false;
    }
    // The proxy object is passed on whole, with its type, user and password.
    QNetworkProxy::setApplicationProxy(*proxy);
    qDebug() << "[use_system_proxy_server]" << server_text(*proxy); // Never the password.
    return true;
}
