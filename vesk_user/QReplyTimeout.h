#pragma once

#include <QObject>

class QNetworkReply;

/// A time limit for one running reply, owned by it: when the reply still runs after `timeout` ms it is aborted,
/// scheduled for deletion, and timeout() is emitted, in that order.
class QReplyTimeout : public QObject
{
    Q_OBJECT

public:
    QReplyTimeout(QNetworkReply* reply, int timeout);

signals:
    void timeout();

private slots:
    void onTimeout();
};
