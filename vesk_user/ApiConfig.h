#pragma once

#include <QString>

/// What the account library knows of its setting: the account service's addresses, the numbers by which the service
/// knows this product, and the accent colours of the account windows. Filled once by UserManager::setConfig.
struct ApiConfig {
    static ApiConfig& instance();

    /// Read the style document and the service document. A key that a document lacks clears its field.
    void parseStyle(const QString& text);
    void parseApi(const QString& text);

    int api_arg_site = 0;
    int api_arg_product = 0;
    int api_arg_platform = 0;
    QString api_arg_product_str;
    QString api_arg_platform_str;
    QString register_url;
    QString reset_password_url;
    QString change_email_url;
    QString check_email_url;
    QString login_url;
    QString token_user_info_url;
    QString forget_password_email_url;
    QString default_set_password_url;
    QString normal_color;
    QString hover_color;
    QString disabled_color;
    QString checkbox;
};
