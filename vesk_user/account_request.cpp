#include "vesk_user/account_request.h"

#include "vesk_user/ApiConfig.h"
#include "vesk_user/user_settings.h"

#include <QJsonDocument>

namespace account_request {

QString sign_in_body(const QString& email, const QString& password)
{
    const ApiConfig& config = ApiConfig::instance();
    const QJsonObject body{
        {"email", email},
        {"password", password},
        {"site", config.api_arg_site},
        {"product", config.api_arg_product},
        {"platform", config.api_arg_platform},
        {"encryption_key", user_settings::client_key()},
    };
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

bool accepted(const QJsonObject& reply)
{
    const QJsonValue code = reply.value("code");
    return code.isDouble() && code.toDouble() == 200;
}

QString token(const QJsonObject& reply)
{
    return reply.value("data").toObject().value("token").toString();
}

} // namespace account_request
