#include "http_client/HTTP.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QTimer>

QList<QNetworkCookie> HTTP::sharedCookies;

namespace {

QMutex sharedCookiesMutex;

constexpr char jsonType[] = "application/json";
constexpr char formType[] = "application/x-www-form-urlencoded";

QNetworkRequest typedRequest(const QUrl& address, const char* contentType)
{
    QNetworkRequest request(address);
    request.setRawHeader("Content-Type", contentType);
    return request;
}

QNetworkRequest keepAliveRequest(const QUrl& address, const char* contentType)
{
    QNetworkRequest request(address);
    request.setRawHeader("Connection", "keep-alive");
    request.setRawHeader("Content-Type", contentType);
    return request;
}

/// A reply reads its body until it ends, which may be after the wait for it has timed out.
QNetworkReply* holding(QNetworkReply* reply, const HTTP::MultiPart& body)
{
    QObject::connect(reply, &QObject::destroyed, [body] {});
    return reply;
}

HTTP::Result onFreshClient(const std::function<bool(HTTP&, QByteArray&)>& send)
{
    HTTP client;
    HTTP::Result result;
    result.first = send(client, result.second);
    return result;
}

} // namespace

QObject* HTTP::handle(QNetworkReply* reply, int timeout, Finished finished, Error error)
{
    // The timer is also the context of both connections: whichever fires first cuts off the other.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        reply->disconnect(timer);
        error({}, QNetworkReply::TimeoutError, {});
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, [=] {
        timer->stop();
        if (reply->error() == QNetworkReply::NoError)
            finished(reply->rawHeaderPairs(), reply->readAll());
        else
            error(reply->rawHeaderPairs(), reply->error(), reply->readAll());
    });
    if (timeout != 0)
        timer->start(timeout);
    return timer;
}

bool HTTP::wait(QNetworkReply* reply, int timeout, QByteArray& target, Headers* headers)
{
    target.clear();
    QEventLoop loop;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);

    bool succeeded = false;
    const auto end = [&](bool success, const Headers& received, const QByteArray& answer) {
        succeeded = success;
        target = answer;
        if (headers)
            *headers = received;
        loop.quit();
    };
    const QPointer<QObject> callbacks = handle(
        reply, timeout, [&](const Headers& received, const QByteArray& answer) { end(true, received, answer); },
        [&](const Headers& received, auto, const QByteArray& answer) { end(false, received, answer); });
    loop.exec();
    delete callbacks;
    return succeeded;
}

bool HTTP::withSharedCookies(const QUrl& url, const std::function<bool()>& send)
{
    QMutexLocker lock(&sharedCookiesMutex);
    if (!sharedCookies.isEmpty())
        m_manager.cookieJar()->setCookiesFromUrl(sharedCookies, url);
    lock.unlock();
    const bool succeeded = send();
    lock.relock();
    sharedCookies = m_manager.cookieJar()->cookiesForUrl(url);
    return succeeded;
}

bool HTTP::get(const QNetworkRequest& request, QByteArray& target, int timeout)
{
    return withSharedCookies(request.url(), [&] { return wait(m_manager.get(request), timeout, target); });
}

bool HTTP::remove(const QNetworkRequest& request, QByteArray& target, int timeout)
{
    return wait(m_manager.deleteResource(request), timeout, target);
}

bool HTTP::post(const QNetworkRequest& request, const QByteArray& body, Headers& headers, QByteArray& target,
                int timeout)
{
    return withSharedCookies(request.url(),
                             [&] { return wait(m_manager.post(request, body), timeout, target, &headers); });
}

bool HTTP::post(const QNetworkRequest& request, const MultiPart& body, QByteArray& target, int timeout)
{
    return wait(holding(m_manager.post(request, body.data()), body), timeout, target);
}

bool HTTP::put(const QNetworkRequest& request, const QByteArray& body, QByteArray& target, int timeout)
{
    return wait(m_manager.put(request, body), timeout, target);
}

bool HTTP::put(const QNetworkRequest& request, const MultiPart& body, QByteArray& target, int timeout)
{
    return wait(holding(m_manager.put(request, body.data()), body), timeout, target);
}

bool HTTP::patch(const QNetworkRequest& request, const QByteArray& body, QByteArray& target, int timeout)
{
    return wait(m_manager.sendCustomRequest(request, "PATCH", body), timeout, target);
}

void HTTP::get(const QNetworkRequest& request, Finished finished, Error error, int timeout)
{
    handle(m_manager.get(request), timeout, std::move(finished), std::move(error));
}

void HTTP::remove(const QNetworkRequest& request, Finished finished, Error error, int timeout)
{
    handle(m_manager.deleteResource(request), timeout, std::move(finished), std::move(error));
}

void HTTP::post(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout)
{
    handle(m_manager.post(request, body), timeout, std::move(finished), std::move(error));
}

void HTTP::put(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout)
{
    handle(m_manager.put(request, body), timeout, std::move(finished), std::move(error));
}

void HTTP::patch(const QNetworkRequest& request, const QByteArray& body, Finished finished, Error error, int timeout)
{
    handle(m_manager.sendCustomRequest(request, "PATCH", body), timeout, std::move(finished), std::move(error));
}

HTTP::Result HTTP::getWithToken(const QString& address, const QString& token, int timeout)
{
    QNetworkRequest request = keepAliveRequest(QUrl::fromEncoded(address.toUtf8()), jsonType);
    request.setRawHeader("authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("X-From", "pcapp");
    return get(request, timeout);
}

HTTP::Result HTTP::get(const QNetworkRequest& request, int timeout)
{
    return onFreshClient([&](HTTP& client, QByteArray& answer) { return client.get(request, answer, timeout); });
}

HTTP::Result HTTP::remove(const QString& address, int timeout)
{
    return remove(QNetworkRequest(address), timeout);
}

HTTP::Result HTTP::remove(const QNetworkRequest& request, int timeout)
{
    return onFreshClient([&](HTTP& client, QByteArray& answer) { return client.remove(request, answer, timeout); });
}

HTTP::Result HTTP::postJson(const QString& address, const QString& body, const QString&, int timeout)
{
    return post(keepAliveRequest(address, jsonType), body.toUtf8(), timeout);
}

HTTP::Result HTTP::postFormData(const QString& address, const QString& body, const QString&, int timeout)
{
    return post(keepAliveRequest(address, "form-data"), body.toUtf8(), timeout);
}

HTTP::Result HTTP::post(const QNetworkRequest& request, const QByteArray& body, int timeout)
{
    Headers unused;
    return onFreshClient(
        [&](HTTP& client, QByteArray& answer) { return client.post(request, body, unused, answer, timeout); });
}

HTTP::Result HTTP::post(const QNetworkRequest& request, const MultiPart& body, int timeout)
{
    return onFreshClient([&](HTTP& client, QByteArray& answer) { return client.post(request, body, answer, timeout); });
}

HTTP::Result HTTP::putForm(const QString& address, const QByteArray& body, int timeout)
{
    return put(typedRequest(address, formType), body, timeout);
}

HTTP::Result HTTP::put(const QNetworkRequest& request, const QByteArray& body, int timeout)
{
    return onFreshClient([&](HTTP& client, QByteArray& answer) { return client.put(request, body, answer, timeout); });
}

HTTP::Result HTTP::put(const QNetworkRequest& request, const MultiPart& body, int timeout)
{
    return onFreshClient([&](HTTP& client, QByteArray& answer) { return client.put(request, body, answer, timeout); });
}

HTTP::Result HTTP::patchForm(const QString& address, const QByteArray& body, int timeout)
{
    return patch(typedRequest(address, formType), body, timeout);
}

HTTP::Result HTTP::patch(const QNetworkRequest& request, const QByteArray& body, int timeout)
{
    return onFreshClient(
        [&](HTTP& client, QByteArray& answer) { return client.patch(request, body, answer, timeout); });
}
