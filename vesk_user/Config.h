#pragma once

#include <QObject>
#include <QString>

class Database;

/// The account settings, one row of user.db each. The remembered password, the account token and the user
/// information are stored enciphered; readers always give the plain value.
class Config : public QObject
{
    Q_OBJECT

public:
    static Config* instance();

    void setMemberType(int type);
    void setMemberName(const QString& name);

    QString getUserInfo();
    void setUserInfo(const QString& info);

    bool isRememberLogin();
    void setRememberLogin(bool remember);
    QString getRememberLoginAccount();
    void setRememberLoginAccount(const QString& email);
    QString getRememberLoginPwd();
    void setRememberLoginPwd(const QString& pwd);

    QString getAccountEmail();
    void setAccountEmail(const QString& email);
    QString getAccountToken();
    void setAccountToken(const QString& token);

    QString getRegisterEmail();
    void setRegisterEmail(const QString& email);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(const QString& notice);

public slots:
    void readConfigKey(const QString& key);
    void setConfigKeyValue(const QString& key, const QString& value);
    QString getConfigValue(const QString& key);

signals:
    void configValueChanged(const QString& key, const QString& value);
    void sAccountInfoChange();

private:
    Config();

    Database* m_db;
};
