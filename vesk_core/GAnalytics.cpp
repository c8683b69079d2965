/*
 * Turns each usage event into a JSON body and hands it to a worker, which queues and posts it. The
 * posting settings go straight through to that worker, which alone holds them. The client id stays
 * here and is copied into a body when its event is sent, so it has to be set first.
 */
#include "vesk_core/GAnalytics.h"

#include "vesk_core/GAnalyticsWorker.h"

#include <QJsonArray>
#include <QLocale>

namespace {

constexpr int engagement_time_ms = 100;

} // namespace

GAnalytics::GAnalytics(QObject* parent)
    : QObject(parent)
    , m_worker(new GAnalyticsWorker(this))
    , m_language(QLocale::system().name().toLower().replace('_', '-'))
{
}

GAnalytics* GAnalytics::instance()
{
    // Nothing here deletes the client, so it is not torn down among the statics at exit.
    static auto* const client = new GAnalytics;
    return client;
}

void GAnalytics::setMeasurementId(const QString& id)
{
    m_worker->setMeasurementId(id);
}

void GAnalytics::setApiSecret(const QString& secret)
{
    m_worker->setApiSecret(secret);
}

void GAnalytics::enable(bool on)
{
    m_worker->enable(on);
}

bool GAnalytics::isEnabled() const
{
    return m_worker->isEnabled();
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->setSendInterval(milliseconds);
}

int GAnalytics::sendInterval() const
{
    return m_worker->sendInterval();
}

void GAnalytics::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    // Only a manager that is a child of this object is deleted, and not when it is set again.
    QNetworkAccessManager* current = networkAccessManager();
    if (current && current != manager && current->parent() == this)
        current->deleteLater();
    m_worker->setNetworkAccessManager(manager);
}

QNetworkAccessManager* GAnalytics::networkAccessManager() const
{
    return m_worker->networkAccessManager();
}

void GAnalytics::sendEvent(const QString& category, const QString& eventName, const QString& /*eventParamName*/,
                           const QString& eventParamValue)
{
    const QJsonObject params{{"category", category},
                             {"engagement_time_msec", engagement_time_ms},
                             {"operation_system", "Linux"},
                             {"session_id", m_clientId}};
    // Event "open" with the value "file" is named "open_file"; without a value it stays "open".
    const QJsonObject event{{"name", eventParamValue.isEmpty() ? eventName : eventName + '_' + eventParamValue},
                            {"params", params}};
    const QJsonObject body{{"client_id", m_clientId}, {"events", QJsonArray{event}}, {"user_id", m_clientId}};
    // The worker later judges the message's age by this time.
    m_worker->enqueue({body, QDateTime::currentDateTime()});
}
