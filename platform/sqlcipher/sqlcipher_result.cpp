/*
 * Runs one SQL statement on a SQLCipher connection and serves its rows to Qt's query classes.
 * prepare() compiles the text, exec() binds the values, steps to the end and copies the rows into
 * memory, and fetch() then only moves a position within them. The connection belongs to the driver
 * and is asked for again at each use. An error has to be read through fail() before another call
 * on the connection replaces it.
 */
#include "platform/sqlcipher/sqlcipher_result.h"

#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlField>

#include <sqlcipher/sqlite3.h>

namespace platform {
namespace {

int bind_value(sqlite3_stmt* statement, int position, const QVariant& value)
{
    // A null QString counts as null here too and is stored as NULL, while an empty one is stored
    // as empty text.
    if (value.isNull())
        return sqlite3_bind_null(statement, position);

    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local array is gone before the
        // statement runs.
        return sqlite3_bind_blob(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    }
}

QVariant column_value(sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return {};
    if (type == SQLITE_INTEGER)
        return qint64(sqlite3_column_int64(statement, column));
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);

    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    // For a blob of no bytes SQLite returns a null pointer, from which Qt would build a null
    // QByteArray.
    if (size == 0)
        bytes = ""; // an empty value is not NULL
    return type == SQLITE_BLOB ? QVariant(QByteArray(bytes, size)) : QVariant(QString::fromUtf8(bytes, size));
}

} // namespace

QSqlError sqlcipher_error(sqlite3* connection, const QString& step, QSqlError::ErrorType type)
{
    return {step, QString::fromUtf8(sqlite3_errmsg(connection)), type, QString::number(sqlite3_errcode(connection))};
}

void sqlcipher_result::statement_deleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

sqlcipher_result::sqlcipher_result(const QSqlDriver* driver) : QSqlResult(driver) {}

bool sqlcipher_result::prepare(const QString& query)
{
    m_statement.reset();
    if (!connection())
        return false;

    // Text without any SQL, such as a lone comment, gives SQLITE_OK and a null statement; exec()
    // then returns false.
    sqlite3_stmt* statement = nullptr;
    const int status = sqlite3_prepare_v2(connection(), query.toUtf8().constData(), -1, &statement, nullptr);
    m_statement.reset(statement);
    return status == SQLITE_OK || fail("Unable to prepare the statement");
}

bool sqlcipher_result::exec()
{
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    m_columns.clear();
    m_rows.clear();
    if (!connection() || !m_statement)
        return false;

    // The guard runs after the return value is computed, so fail() still reads the error of the
    // failed call.
    const auto release_locks = qScopeGuard([this] { sqlite3_reset(m_statement.get()); });
    if (!bind_values())
        return fail("Unable to bind a value");
    if (!read_rows())
        return fail("Unable to run the statement");

    m_rows_affected = sqlite3_changes(connection());
    // A SELECT that finds no row still has columns, so size() is 0 for it, but -1 after a plain
    // INSERT.
    setSelect(!m_columns.isEmpty());
    setActive(true);
    return true;
}

bool sqlcipher_result::reset(const QString& query)
{
    return prepare(query) && exec();
}

bool sqlcipher_result::fetch(int row)
{
    // exec() leaves the position at -1, so the first next() asks for row 0. With three rows, row 3
    // is refused, as is the -1 that fetchLast() passes when there are none.
    if (row < 0 || row >= m_rows.size())
        return false;
    setAt(row);
    return true;
}

sqlite3* sqlcipher_result::connection() const
{
    return driver() ? driver()->handle().value<sqlite3*>() : nullptr;
}

bool sqlcipher_result::bind_values()
{
    const QVector<QVariant>& values = boundValues();
    for (int index = 0; index < values.size(); ++index) {
        // SQLite counts parameters from 1, so values[0] goes to position 1. A value too many gives
        // SQLITE_RANGE and fails the run.
        if (bind_value(m_statement.get(), index + 1, values[index]) != SQLITE_OK)
            return false;
    }
    return true;
}

bool sqlcipher_result::read_rows()
{
    sqlite3_stmt* statement = m_statement.get();
    int status = sqlite3_step(statement);

    // Counted after the first step, because that step may compile the statement again if the
    // schema has changed.
    const int column_count = sqlite3_column_count(statement);
    for (int column = 0; column < column_count; ++column)
        m_columns.append(QSqlField(QString::fromUtf8(sqlite3_column_name(statement, column))));

    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        QVector<QVariant> row(column_count);
        for (int column = 0; column < column_count; ++column)
            row[column] = column_value(statement, column);
        m_rows.append(row);
    }
    return status == SQLITE_DONE;
}

bool sqlcipher_result::fail(const QString& step)
{
    setLastError(sqlcipher_error(connection(), step, QSqlError::StatementError));
    return false;
}

} // namespace platform
