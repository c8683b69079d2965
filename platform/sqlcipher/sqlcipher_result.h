#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The last error of a connection, in Qt's terms.
QSqlError sqlcipher_error(sqlite3* connection, const QString& step, QSqlError::ErrorType type);

/// One statement. All its rows are read when it runs, so that no lock on the file outlives the call.
class sqlcipher_result final : public QSqlResult
{
public:
    explicit sqlcipher_result(const QSqlDriver* driver);

protected:
    bool prepare(const QString& query) override;
    bool exec() override;
    bool reset(const QString& query) override;

    bool fetch(int row) override;
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_rows.size() - 1); }
    QVariant data(int column) override { return m_rows.value(at()).value(column); }
    bool isNull(int column) override { return data(column).isNull(); }
    int size() override { return isSelect() ? m_rows.size() : -1; }
    int numRowsAffected() override { return m_rows_affected; }
    QSqlRecord record() const override { return m_columns; }

private:
    struct statement_deleter {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* connection() const;
    bool bind_values();
    bool read_rows();
    bool fail(const QString& step);

    std::unique_ptr<sqlite3_stmt, statement_deleter> m_statement;
    QSqlRecord m_columns;
    QVector<QVector<QVariant>> m_rows;
    int m_rows_affected = 0;
};

} // namespace platform

Q_DECLARE_OPAQUE_POINTER(sqlite3*)
Q_DECLARE_METATYPE(sqlite3*)
