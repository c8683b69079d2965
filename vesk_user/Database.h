#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

/// user.db: the account settings (table config) and the addresses used to sign in (table login_emails). Values are
/// always bound, never part of a statement's text.
class Database
{
public:
    static Database* instance();

    void open();
    bool isTableExist(const QString& name);
    void exec(const QString& statement, const QVariantList& values = {});

    bool hasConfigParam(const QString& param);
    QString getConfigValue(const QString& param);
    void setConfigValue(const QString& param, const QString& value);

    /// Records a sign-in with this address now; the address moves to the front of getLoginEmails().
    void saveLoginEmail(const QString& email, const QString& pwd);
    /// Newest first.
    QStringList getLoginEmails();
    void deleteLoginEmail(const QString& email);

private:
    Database() = default;

    QSqlDatabase m_db;
};
