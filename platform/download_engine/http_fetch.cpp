/*
 * Performs one GET and waits for it in a local event loop, which blocks the caller while Qt still
 * delivers network events. A timer polls the stop check and the size limit; its abort raises the
 * same finished signal as a normal end, so the loop has one way out.
 */
#include "platform/download_engine/http_fetch.h"

#include "platform/download_engine/veskmobileutil.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace veskmobileutil {
namespace {

constexpr qint64 largestBody = 64 * 1024 * 1024;
// Counts the time without any data, so a slow but steady transfer may take longer.
constexpr int silenceLimitMs = 30000;
constexpr int pollIntervalMs = 50;
constexpr int firstErrorStatus = 400;

QNetworkProxy networkProxy(const QUrl& proxy)
{
    // Set explicitly, as the manager would otherwise use the proxy of the application.
    if (proxy.isEmpty())
        return QNetworkProxy::NoProxy;
    const bool socks = proxy.scheme().startsWith("socks");
    return {socks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, proxy.host(),
            static_cast<quint16>(proxy.port(socks ? 1080 : 80)), proxy.userName(), proxy.password()};
}

} // namespace

Fetched httpFetch(const QUrl& url, const QUrl& proxy, const StopCheck& shouldStop)
{
    if (url.scheme() != "http" && url.scheme() != "https")
        return {DownloadError, {}};

    QNetworkAccessManager network;
    network.setProxy(networkProxy(proxy));
    network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network.setTransferTimeout(silenceLimitMs);
    QNetworkReply* reply = network.get(QNetworkRequest(url));

    QEventLoop loop;
    QTimer poll;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, reply, [&] {
        // Nothing is read before the end, so the available bytes are the whole body so far.
        if (shouldStop() || reply->bytesAvailable() > largestBody)
            reply->abort();
    });
    poll.start(pollIntervalMs);
    loop.exec();

    if (reply->error() == QNetworkReply::NoError)
        return {Ok, reply->readAll()};
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without a response the status is 0, and an abort can come after a 200; both become
    // DownloadError.
    return {status >= firstErrorStatus ? status : DownloadError, {}};
}

} // namespace veskmobileutil
