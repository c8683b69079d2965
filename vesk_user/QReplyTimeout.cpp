#include "vesk_user/QReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply* reply, int timeout) : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(timeout, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout()
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply || !reply->isRunning())
        return;
    // The reply's own finished handler sees the cancellation first; then the owner learns of the time-out.
    reply->abort();
    reply->deleteLater();
    emit timeout();
}
