#include "http_client/http_helper.h"

#include "http_client/HTTP.h"
#include "http_client/chat_bot.h"
#include "platform/base/deployment.h"
#include "utils/json_utils.h"

#include <QThreadPool>

namespace {

QString bearer_token()
{
    return platform::deployment::value("http_bearer_token", "vqzrk");
}

QByteArray answer_of(const HTTP::Result& result)
{
    return result.first ? result.second : QByteArray();
}

} // namespace

http_helper* http_helper::instance()
{
    static http_helper helper;
    return &helper;
}

QString http_helper::get(const QString& address, int timeout) const
{
    return QString::fromUtf8(getBytes(address, timeout));
}

QByteArray http_helper::getBytes(const QString& address, int timeout) const
{
    return answer_of(HTTP::getWithToken(address, bearer_token(), timeout));
}

QString http_helper::postText(const QString& address, const QString& body, int timeout) const
{
    return QString::fromUtf8(answer_of(HTTP::postJson(address, body, bearer_token(), timeout)));
}

QString http_helper::postJson(const QString& address, const QJsonObject& body, int timeout) const
{
    return postText(address, json_object_to_string(body), timeout);
}

void http_helper::sendWebhookTextAsync() const
{
    QThreadPool::globalInstance()->start(send_webhook_text);
}
