/*
 * Builds the two JSON texts from fixed values and from the addresses that
 * product_info::service_url() derives from the deployment key account_url. Nothing is cached here,
 * so each call asks for the addresses again.
 */
#include "main_window/account_config.h"

#include "main_window/product_info.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace account_config {
namespace {

// What the account service expects, on every system.
constexpr int site_id = 22;
constexpr int product_id = 2;
constexpr int platform_id = 1;
constexpr char platform_name[] = "win";

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString address(const char* path)
{
    return product_info::service_url("account_url", path);
}

} // namespace

QString service_document()
{
    // Without a value for account_url the addresses become empty strings, but their names stay in
    // the object. change_email_url is empty in every installation. The ids are written as JSON
    // numbers, the _str entries as strings.
    return compact({
        {"register_url", address("/quelmo/register")},
        {"reset_password_url", address("/quelmo/password/reset")},
        {"change_email_url", ""},
        {"check_email_url", address("/quelmo/checkEmail")},
        {"login_url", address("/quelmo/login")},
        {"token_user_info_url", address("/quelmo/getUserInfo")},
        {"forget_password_email_url", address("/quelmo/password/email")},
        {"default_set_password_url", address("/quelmo/setPassword")},
        {"api_arg_site", site_id},
        {"api_arg_product", product_id},
        {"api_arg_product_str", product_info::name},
        {"api_arg_platform", platform_id},
        {"api_arg_platform_str", platform_name},
    });
}

QString style_document()
{
    // The checkbox entry is no colour but the path of an image in the Qt resources.
    return compact({
        {"normal_color", "#FF7D38"},
        {"hover_color", "#FFA473"},
        {"pressed_color", "#FFD8C3"},
        {"checkbox", ":/image/user/checkbox_checked.png"},
    });
}

} // namespace account_config
