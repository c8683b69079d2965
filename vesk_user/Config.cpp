#include "vesk_user/Config.h"

#include "vesk_user/Database.h"
#include "vesk_user/protected_value.h"

namespace {

constexpr char member_type[] = "member_type";
constexpr char member_name[] = "member_name";
constexpr char user_info[] = "user_info";
constexpr char remember_login[] = "member_remember_login";
constexpr char remember_account[] = "member_remember_login_account";
constexpr char remember_pwd[] = "member_remember_login_pwd";
constexpr char account_email[] = "account_email";
constexpr char account_token[] = "account_token";
constexpr char register_email[] = "register_email";
constexpr char register_pwd_notice[] = "register_pwd_notice";

/// The settings that hold secrets: the remembered password, the token, and the user information that carries it.
bool is_protected(const QString& key)
{
    return key == user_info || key == remember_pwd || key == account_token;
}

} // namespace

Config::Config() : m_db(Database::instance()) {}

Config* Config::instance()
{
    static Config* config = nullptr;
    if (!config)
        config = new Config;
    return config;
}

QString Config::getConfigValue(const QString& key)
{
    const QString stored = m_db->getConfigValue(key);
    return is_protected(key) ? protected_value::reveal(stored) : stored;
}

void Config::setConfigKeyValue(const QString& key, const QString& value)
{
    m_db->setConfigValue(key, is_protected(key) ? protected_value::protect(value) : value);
}

void Config::readConfigKey(const QString& key)
{
    emit configValueChanged(key, getConfigValue(key));
}

void Config::setMemberType(int type)
{
    setConfigKeyValue(member_type, QString::number(type));
}

void Config::setMemberName(const QString& name)
{
    setConfigKeyValue(member_name, name);
}

QString Config::getUserInfo()
{
    return getConfigValue(user_info);
}

void Config::setUserInfo(const QString& info)
{
    setConfigKeyValue(user_info, info);
}

bool Config::isRememberLogin()
{
    return getConfigValue(remember_login) == "1";
}

void Config::setRememberLogin(bool remember)
{
    setConfigKeyValue(remember_login, remember ? "1" : "0");
}

QString Config::getRememberLoginAccount()
{
    return getConfigValue(remember_account);
}

void Config::setRememberLoginAccount(const QString& email)
{
    setConfigKeyValue(remember_account, email);
}

QString Config::getRememberLoginPwd()
{
    return getConfigValue(remember_pwd);
}

void Config::setRememberLoginPwd(const QString& pwd)
{
    setConfigKeyValue(remember_pwd, pwd);
}

QString Config::getAccountEmail()
{
    return getConfigValue(account_email);
}

void Config::setAccountEmail(const QString& email)
{
    setConfigKeyValue(account_email, email);
}

QString Config::getAccountToken()
{
    return getConfigValue(account_token);
}

void Config::setAccountToken(const QString& token)
{
    setConfigKeyValue(account_token, token);
}

QString Config::getRegisterEmail()
{
    return getConfigValue(register_email);
}

void Config::setRegisterEmail(const QString& email)
{
    setConfigKeyValue(register_email, email);
}

QString Config::getRegisterPwdNotice()
{
    return getConfigValue(register_pwd_notice);
}

void Config::setRegisterPwdNotice(const QString& notice)
{
    setConfigKeyValue(register_pwd_notice, notice);
}
