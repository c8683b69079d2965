#include "vesk_user/Database.h"

#include "platform/base/folders.h"
#include "vesk_user/protected_value.h"
#include "vesk_user/user_settings.h"

#include <QDebug>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

constexpr char connection_name[] = "userDB";

/// Qt binds a null text as NULL, which the NOT NULL columns refuse.
QVariant text(const QString& value)
{
    return value.isNull() ? QString("") : value;
}

} // namespace

Database* Database::instance()
{
    static Database* database = nullptr;
    if (!database) {
        database = new Database;
        database->open();
    }
    return database;
}

void Database::open()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    const QString path = folder + "/user.db";
    m_db = QSqlDatabase::addDatabase("QSQLITE", connection_name);
    m_db.setDatabaseName(path);
    m_db.setUserName("root");
    m_db.setPassword(user_settings::database_password());
    // It holds secrets, if only enciphered ones. Without it the accounts are not remembered, and all else works.
    if (!platform::claim_stored_file(path) || !m_db.open()) {
        qWarning() << "cannot open" << path << m_db.lastError().text();
        return;
    }

    if (!isTableExist("config"))
        exec("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT "
             "NOT NULL)");
    if (!isTableExist("login_emails"))
        exec("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, pwd  "
             "TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))");
}

bool Database::isTableExist(const QString& name)
{
    QSqlQuery query(m_db);
    query.prepare("SELECT name FROM sqlite_master WHERE type='table' AND name=:name");
    query.bindValue(":name", name);
    if (!query.exec()) {
        qWarning() << "Check table exists failed:" << query.lastError().text();
        return false;
    }
    return query.next();
}

void Database::exec(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(m_db);
    bool done = query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    done = done && query.exec();
    if (!done)
        qWarning() << "Database::exec failed" << statement;
}

bool Database::hasConfigParam(const QString& param)
{
    QSqlQuery query(m_db);
    query.prepare("SELECT value FROM config WHERE param = ?");
    query.addBindValue(text(param));
    return query.exec() && query.next();
}

QString Database::getConfigValue(const QString& param)
{
    QSqlQuery query(m_db);
    query.prepare("SELECT value FROM config WHERE param = ?");
    query.addBindValue(text(param));
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}

void Database::setConfigValue(const QString& param, const QString& value)
{
    if (hasConfigParam(param))
        exec("UPDATE config SET value = ? WHERE param = ?", {text(value), text(param)});
    else
        exec("INSERT INTO config (param, value) VALUES (?, ?)", {text(param), text(value)});
}

void Database::saveLoginEmail(const QString& email, const QString& pwd)
{
    const QString stored = protected_value::protect(pwd);
    QSqlQuery query(m_db);
    query.prepare("SELECT id FROM login_emails WHERE email = ?");
    query.addBindValue(text(email));
    const bool known = query.exec() && query.next();

    QSqlQuery write(m_db);
    if (known) {
        write.prepare("UPDATE login_emails SET pwd = ?, createtm = datetime('now', 'localtime') WHERE email = ?");
        write.addBindValue(text(stored));
        write.addBindValue(text(email));
    } else {
        write.prepare("INSERT INTO login_emails (email, pwd, createtm) VALUES (?, ?, datetime('now', 'localtime'))");
        write.addBindValue(text(email));
        write.addBindValue(text(stored));
    }
    write.exec();
}

QStringList Database::getLoginEmails()
{
    QStringList emails;
    // Within one second the later row comes first.
    QSqlQuery query(m_db);
    if (!query.exec("SELECT id, email, pwd, createtm FROM login_emails ORDER BY createtm DESC, id DESC"))
        return emails;
    while (query.next())
        emails << query.value(1).toString();
    return emails;
}

void Database::deleteLoginEmail(const QString& email)
{
    QSqlQuery query(m_db);
    query.prepare("DELETE FROM login_emails WHERE email = ?");
    query.addBindValue(text(email));
    query.exec();
}
