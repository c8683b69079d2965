#pragma once

#include <QJsonObject>
#include <QString>

/// Blocking requests whose answer is empty on any failure. Time-outs are in milliseconds.
class http_helper
{
public:
    static http_helper* instance();

    QString get(const QString& address, int timeout) const;
    QByteArray getBytes(const QString& address, int timeout) const;
    QString postText(const QString& address, const QString& body, int timeout) const;
    QString postJson(const QString& address, const QJsonObject& body, int timeout) const;

    /// Runs send_webhook_text() on a pool thread.
    void sendWebhookTextAsync() const;

private:
    http_helper() = default;
};
