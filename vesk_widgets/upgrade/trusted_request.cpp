#include "vesk_widgets/upgrade/trusted_request.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

bool isTrusted(const QUrl& url)
{
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && loopback);
}

} // namespace

QNetworkReply* getFromTrustedSource(QNetworkAccessManager& network, QNetworkRequest request)
{
    if (!isTrusted(request.url()))
        return nullptr;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, from = request.url()](const QUrl& to) mutable {
        const bool downgrade = std::exchange(from, to).scheme() == "https" && to.scheme() != "https";
        if (isTrusted(to) && !downgrade)
            emit reply->redirectAllowed();
        else
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    return reply;
}
