#pragma once

#include "vesk_core/export.h"

#include <QObject>

class GAnalyticsWorker;
class QNetworkAccessManager;

/// Reports usage events in the Google Analytics 4 measurement protocol to the "analytics_url" of deployment.ini;
/// without that address nothing is sent. Events wait in memory and senders get no answer. GUI thread only.
class VESK_CORE_EXPORT GAnalytics : public QObject
{
    Q_OBJECT

public:
    enum LogLevel { Debug, Info, Error };
    Q_ENUM(LogLevel)

    /// The first call reads the application's name and version for the User-Agent.
    static GAnalytics* instance();

    void setMeasurementId(const QString& id);
    void setApiSecret(const QString& secret);
    void setClientID(const QString& id) { m_clientId = id; }

    /// Events queued while posting is off go out once it is on.
    void enable(bool on);
    bool isEnabled() const;

    /// How often the queue is looked at, and how long a failed post waits.
    void setSendInterval(int milliseconds);
    int sendInterval() const;

    /// Without a manager, the first post makes one.
    void setNetworkAccessManager(QNetworkAccessManager* manager);
    QNetworkAccessManager* networkAccessManager() const;

    // Kept for the caller; no message carries these, and nothing is logged.
    void setLogLevel(LogLevel level) { m_logLevel = level; }
    LogLevel logLevel() const { return m_logLevel; }
    void setViewportSize(const QString& size) { m_viewportSize = size; }
    QString viewportSize() const { return m_viewportSize; }
    void setLanguage(const QString& language) { m_language = language; }
    QString language() const { return m_language; }
    void setAnonymizeIPs(bool anonymize) { m_anonymizeIPs = anonymize; }
    bool anonymizeIPs() const { return m_anonymizeIPs; }
    void setVertion(int version) { m_version = version; }
    int version() const { return m_version; }

public slots:
    /// A value is joined to the event's name with "_"; the parameter's name is not sent.
    void sendEvent(const QString& category, const QString& eventName, const QString& eventParamName = QString(),
                   const QString& eventParamValue = QString());
    void sendEvent(const QString& eventName) { sendEvent({}, eventName); }

private:
    explicit GAnalytics(QObject* parent = nullptr);

    GAnalyticsWorker* m_worker;
    QString m_clientId;
    LogLevel m_logLevel = Error;
    QString m_viewportSize;
    QString m_language;
    bool m_anonymizeIPs = false;
    int m_version = 0;
};
