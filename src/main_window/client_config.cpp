/*
 * Fetches an encrypted JSON object in one blocking call: an empty POST, an answer whose data
 * string is Base64, then AES-256 in CBC mode and the removal of the padding. Events run during the
 * wait, so the caller can be re-entered.
 */
#include "main_window/client_config.h"

#include "main_window/product_info.h"
#include "platform/base/deployment.h"
#include "utils/event_wait.h"
#include "utils/json_utils.h"
#include "vesk_core/QAESEncryption.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int answer_timeout_ms = 3000;

/// The body of the answer; empty after any failure.
QByteArray post_nothing(const QUrl& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(QNetworkRequest(url), QByteArray());
    // The abort makes the reply finish with an error, which ends the wait below with an empty
    // result. With the reply as context, the timer does nothing once the reply is gone.
    QTimer::singleShot(answer_timeout_ms, Qt::PreciseTimer, reply, &QNetworkReply::abort);
    if (!wait_for_signal(reply, &QNetworkReply::finished) || reply->error() != QNetworkReply::NoError)
        return {};
    return reply->readAll();
}

QByteArray decrypt(const QByteArray& data)
{
    // Key and IV look like hexadecimal numbers, but their characters are the bytes.
    const QByteArray key = platform::deployment::value("client_config_key").toLatin1();
    // AES-256 takes a 32-byte key and CBC a 16-byte IV, so these must be 32 and 16 characters
    // long, not 64 and 32.
    const QByteArray iv = platform::deployment::value("client_config_iv").toLatin1();
    const QByteArray padded = QAESEncryption::Decrypt(QAESEncryption::AES_256, QAESEncryption::CBC, data, key, iv);
    return QAESEncryption::RemovePadding(padded, QAESEncryption::PKCS7);
}

} // namespace

QJsonObject fetch_client_config()
{
    const QString url = product_info::service_url("account_url", QString("/cliconf/%1").arg(product_info::file_name));
    if (url.isEmpty())
        return {};

    // A missing entry, or one that is no string, also ends as an empty string here.
    const QString data = json_object_from_string(QString::fromUtf8(post_nothing(url))).value("data").toString();
    if (data.isEmpty())
        return {};
    return json_object_from_string(QString::fromUtf8(decrypt(QByteArray::fromBase64(data.toLatin1()))));
}
