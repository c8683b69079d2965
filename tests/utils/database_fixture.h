#pragma once

#include "platform/sqlcipher/sqlcipher_driver.h"
#include "tests/support/wait.h"
#include "utils/json_utils.h"
#include "utils/record_db.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A test with a new, open record.db in a folder of its own.
class database_fixture : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(database.open(database_path)); }
    void TearDown() override
    {
        database.close();
        QSqlDatabase::removeDatabase("other");
    }

    /// A second connection to the file, as another process would have.
    QSqlDatabase connect(const QString& driver = platform::sqlcipher_driver_name, const QString& password = "731")
    {
        QSqlDatabase::removeDatabase("other");
        QSqlDatabase other = QSqlDatabase::addDatabase(driver, "other");
        other.setDatabaseName(database_path);
        other.open({}, password);
        return other;
    }

    QJsonObject stored_setting() { return json_object_from_string(database.get_setting("admin").value()); }

    QTemporaryDir folder;
    QString database_path = folder.filePath("record.db");
    record_db& database = *record_db::instance();
};
