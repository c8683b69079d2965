#include "vesk_user/ApiConfig.h"

#include "vesk_core/parse_json.h"

#include <QJsonObject>

#include <limits>

namespace {

QString text(const QJsonObject& document, const char* key)
{
    const QJsonValue value = document.value(key);
    return value.isString() ? value.toString() : QString();
}

/// Only a whole number counts: "22" and 22.5 both read as 0.
int number(const QJsonObject& document, const char* key)
{
    const QJsonValue value = document.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    const int whole = static_cast<int>(number);
    return whole == number ? whole : 0;
}

QJsonObject parse(const QString& text)
{
    QJsonObject document;
    parse_json(text, &document);
    return document;
}

} // namespace

ApiConfig& ApiConfig::instance()
{
    static ApiConfig config;
    return config;
}

void ApiConfig::parseStyle(const QString& document_text)
{
    const QJsonObject document = parse(document_text);
    normal_color = text(document, "normal_color");
    hover_color = text(document, "hover_color");
    disabled_color = text(document, "disabled_color");
    checkbox = text(document, "checkbox");
}

void ApiConfig::parseApi(const QString& document_text)
{
    const QJsonObject document = parse(document_text);
    api_arg_site = number(document, "api_arg_site");
    api_arg_product = number(document, "api_arg_product");
    api_arg_platform = number(document, "api_arg_platform");
    api_arg_product_str = text(document, "api_arg_product_str");
    api_arg_platform_str = text(document, "api_arg_platform_str");
    register_url = text(document, "register_url");
    reset_password_url = text(document, "reset_password_url");
    change_email_url = text(document, "change_email_url");
    check_email_url = text(document, "check_email_url");
    login_url = text(document, "login_url");
    token_user_info_url = text(document, "token_user_info_url");
    forget_password_email_url = text(document, "forget_password_email_url");
    default_set_password_url = text(document, "default_set_password_url");
}
