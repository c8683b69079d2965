#include "platform/sqlcipher/sqlcipher_driver.h"

#include "platform/sqlcipher/sqlcipher_result.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlcipher/sqlite3.h>

namespace platform {
namespace {

// Statements run on the GUI thread, so a file that another process has locked is not waited for long.
constexpr int busy_timeout_ms = 1000;

/// A connection to one encrypted file. Text is always UTF-8, whatever the connect options say.
class sqlcipher_driver final : public QSqlDriver
{
public:
    bool hasFeature(DriverFeature feature) const override
    {
        // Qt turns named placeholders into positional ones for a driver that has only the latter.
        return feature == PreparedQueries || feature == PositionalPlaceholders || feature == Unicode ||
               feature == BLOB || feature == QuerySize;
    }

    bool open(const QString& file, const QString& /*user*/, const QString& password, const QString& /*host*/,
              int /*port*/, const QString& /*options*/) override
    {
        close();
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(file.toUtf8().constData(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        m_connection.reset(connection);

        const bool opened = status == SQLITE_OK && unlock(password.toUtf8());
        if (!opened) {
            setLastError(sqlcipher_error(connection, "Unable to open the database", QSqlError::ConnectionError));
            m_connection.reset();
        }
        setOpen(opened);
        setOpenError(!opened);
        return opened;
    }

    void close() override
    {
        m_connection.reset();
        setOpen(false);
        setOpenError(false);
    }

    QSqlResult* createResult() const override { return new sqlcipher_result(this); }
    QVariant handle() const override { return QVariant::fromValue(m_connection.get()); }

    QStringList tables(QSql::TableType type) const override
    {
        QStringList names;
        QSqlQuery query(createResult());
        if ((type & QSql::Tables) &&
            query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*'")) {
            while (query.next())
                names.append(query.value(0).toString());
        }
        return names;
    }

private:
    /// A wrong password or a damaged file shows only when a page is read, so read one.
    bool unlock(const QByteArray& password)
    {
        sqlite3* connection = m_connection.get();
        if (!password.isEmpty() && sqlite3_key(connection, password.constData(), password.size()) != SQLITE_OK)
            return false;

        const int status = sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(connection, busy_timeout_ms);
        // A lock passes: the connection stays usable for when it has.
        return status == SQLITE_OK || status == SQLITE_BUSY;
    }

    // sqlite3_close_v2 waits for statements that outlive the connection.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection{nullptr, sqlite3_close_v2};
};

} // namespace

void register_sqlcipher_driver()
{
    if (!QSqlDatabase::isDriverAvailable(sqlcipher_driver_name))
        QSqlDatabase::registerSqlDriver(sqlcipher_driver_name, new QSqlDriverCreator<sqlcipher_driver>);
}

} // namespace platform
