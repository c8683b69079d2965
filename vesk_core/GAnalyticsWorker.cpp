/*
 * Sends queued messages one by one, driven by a timer and by each finished post. The head stays in
 * the queue while its post is in flight; success removes it and, if posting is still enabled,
 * starts the next at once. Any other outcome leaves it there for a later tick.
 */
#include "vesk_core/GAnalyticsWorker.h"

#include "platform/base/deployment.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

constexpr int default_interval_ms = 30'000;
constexpr int post_limit_ms = 60'000;
constexpr qint64 message_life_ms = 14'400'000; // Four hours.

} // namespace

GAnalyticsWorker::GAnalyticsWorker(QObject* parent) : QObject(parent)
{
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    m_request.setHeader(QNetworkRequest::UserAgentHeader,
                        QCoreApplication::applicationName() + '/' + QCoreApplication::applicationVersion());
    // Without a limit, a stalled post would keep m_reply set and hold up the whole queue.
    m_request.setTransferTimeout(post_limit_ms);
    m_timer.setInterval(default_interval_ms);
    connect(&m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::enable(bool on)
{
    if (!on)
        m_timer.stop();
    else if (!isEnabled())
        m_timer.start();
}

void GAnalyticsWorker::postMessage()
{
    // The finish dequeues whatever is first, so nothing may expire or be posted while the head is
    // in flight.
    if (m_reply)
        return;
    dropExpiredMessages();
    if (m_queue.isEmpty())
        return;

    const QString address = platform::deployment::address("analytics_url");
    if (address.isEmpty()) {
        m_queue.clear();
        return;
    }

    // The URL holds the secret, so neither it nor a reply's error text may be logged.
    m_request.setUrl(address +
                     QString("/mp/collect?measurement_id=%1&api_secret=%2").arg(m_measurementId, m_apiSecret));
    m_request.setRawHeader("Connection", m_queue.size() > 1 ? "keep-alive" : "close");
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    m_reply = m_manager->post(m_request, QJsonDocument(m_queue.head().body).toJson(QJsonDocument::Compact));
    connect(m_reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    // Status 204 / 100 is 2 and counts as delivered; a post without an answer has no status, which
    // reads as 0.
    const bool delivered = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
    m_reply->deleteLater();
    m_reply.clear();
    if (delivered)
        m_queue.dequeue();
    if (!isEnabled())
        return;

    m_timer.start(); // A retry comes a whole interval later.
    if (delivered)
        postMessage();
}

void GAnalyticsWorker::dropExpiredMessages()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The oldest is first, so the loop can end at the first that is young enough.
    while (!m_queue.isEmpty() && m_queue.head().time.msecsTo(now) > message_life_ms)
        m_queue.dequeue();
}
