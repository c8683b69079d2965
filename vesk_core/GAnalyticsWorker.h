#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQueue>
#include <QTimer>

struct QueuedMessage {
    QJsonObject body;
    QDateTime time;
};

/// The queue behind GAnalytics. Posts its messages in order, one at a time, and retries the head until it expires.
class GAnalyticsWorker : public QObject
{
    Q_OBJECT

public:
    explicit GAnalyticsWorker(QObject* parent);

    void enqueue(const QueuedMessage& message) { m_queue.enqueue(message); }

    void setMeasurementId(const QString& id) { m_measurementId = id; }
    void setApiSecret(const QString& secret) { m_apiSecret = secret; }
    void enable(bool on);
    bool isEnabled() const { return m_timer.isActive(); }
    void setSendInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    int sendInterval() const { return m_timer.interval(); }
    void setNetworkAccessManager(QNetworkAccessManager* manager) { m_manager = manager; }
    QNetworkAccessManager* networkAccessManager() const { return m_manager; }

private:
    void postMessage();
    void postMessageFinished();
    void dropExpiredMessages();

    QQueue<QueuedMessage> m_queue;
    QTimer m_timer; ///< Runs exactly while posting is enabled.
    QNetworkRequest m_request;
    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply; ///< The post in flight.
    QString m_measurementId;
    QString m_apiSecret;
};
