// The account store and settings on their own, compiled from the library's sources without the library.

#include "vesk_user/Config.h"
#include "vesk_user/Database.h"
#include "vesk_user/popup_geometry.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {

/// The value column of a setting, as it lies in the file.
QString raw(const QString& key)
{
    QString value;
    {
        // The inner braces end the database handle and its query before removeDatabase, which in
        // Qt requires that nothing still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/user.db");
        db.open();
        QSqlQuery query(db);
        // The subquery counts the rows of the same key, so the first row read also tells whether a
        // second was added. The key is bound twice, once for each placeholder.
        query.prepare("SELECT value, value IS NULL, (SELECT COUNT(*) FROM config WHERE param = ?) FROM config "
                      "WHERE param = ?");
        query.addBindValue(key);
        query.addBindValue(key);
        if (query.exec() && query.next()) {
            EXPECT_FALSE(query.value(1).toBool()) << "NULL stored";
            EXPECT_EQ(query.value(2).toInt(), 1) << "more than one row";
            value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("raw");
    return value;
}

TEST(account_settings, keep_one_row_a_key_and_values_unchanged)
{
    Config* config = Config::instance();
    // The second value would break a statement pasted together from text or filled in with arg().
    // The null string must reach the file as an empty one, since raw() rejects NULL.
    for (const QString& value :
         {QString("first"), QString("it's \"%1\" %2; DROP TABLE config"), QString(), QString("")}) {
        config->setAccountEmail(value);
        EXPECT_EQ(config->getAccountEmail(), value.isNull() ? QString("") : value);
        EXPECT_EQ(raw("account_email"), config->getAccountEmail());
    }
    EXPECT_EQ(config->getRegisterEmail(), "");
}

TEST(account_settings, keep_secrets_enciphered_with_a_fresh_nonce)
{
    Config* config = Config::instance();
    config->setAccountToken("secret-token");
    const QString first = raw("account_token");
    config->setAccountToken("secret-token");
    EXPECT_FALSE(raw("account_token").contains("secret"));
    EXPECT_NE(raw("account_token"), first); // a fresh nonce every time
    EXPECT_EQ(config->getAccountToken(), "secret-token");

    // Damaged: nothing comes back rather than garbage.
    Database::instance()->setConfigValue("account_token", first.left(first.size() - 4) + "AAAA");
    // Only the last four characters differ from a valid stored value, so the damage has to be
    // noticed when the value is read back.
    EXPECT_EQ(config->getAccountToken(), "");
    config->setAccountToken("");
    EXPECT_EQ(raw("account_token"), "");
}

TEST(account_settings, remember_the_password_only_for_exactly_1)
{
    Config* config = Config::instance();
    // Written past the setter, straight into the table. A lenient conversion would take "true" as
    // a yes and "01" as the number 1.
    for (const char* text : {"true", "01", "", "0"}) {
        Database::instance()->setConfigValue("member_remember_login", text);
        EXPECT_FALSE(config->isRememberLogin()) << text;
    }
    config->setRememberLogin(true);
    EXPECT_TRUE(config->isRememberLogin());
}

TEST(login_emails, newest_first_exact_and_once)
{
    Database* db = Database::instance();
    db->saveLoginEmail("ada@example.com", "");
    db->saveLoginEmail("Ada@example.com", "");
    QThread::sleep(1); // the time is kept to the second
    db->saveLoginEmail("ada@example.com", "");
    // Saving ada@ again moved it ahead of Ada@ instead of adding a third row, and the two
    // spellings stay separate addresses.
    EXPECT_EQ(db->getLoginEmails(), QStringList({"ada@example.com", "Ada@example.com"}));

    db->deleteLoginEmail("nobody@example.com");
    db->deleteLoginEmail("Ada@example.com");
    EXPECT_EQ(db->getLoginEmails(), QStringList({"ada@example.com"}));
}

TEST(account_popup, opens_beside_the_pointer_within_its_screen)
{
    const QRect primary(0, 0, 1920, 1040);
    const QRect right_of_it(1920, 0, 1920, 1080);
    struct row {
        QPoint pointer;
        int width;
        QRect screen;
        QPoint position;
    };
    // A pointer at (1000, 500) gives x = 1000 - 160 = 840 and y = 500 + 20 = 520. At x = 1900 the
    // same sum gives 1740, and a width of 300 would run to 2040, past the edge at 1920, so x is
    // drawn back to 1621.
    for (const row& row :
         {row{{1000, 500}, 300, primary, {840, 520}}, row{{1900, 10}, 300, primary, {1621, 30}},
          row{{2500, 500}, 300, right_of_it, {2340, 520}}, row{{3830, 10}, 300, right_of_it, {3541, 30}}}) {
        EXPECT_EQ(popup_position(row.pointer, row.width, row.screen), row.position);
    }
}

} // namespace
