#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

namespace dornave::store::jet {

// The column types of the program's Jet tables: text(n), byte, short (Integer), integer (Long)
// and date. Any other type is listed as Unsupported; reading a table that has one is refused.
enum class ColumnType { Text, Byte, Short, Integer, Date, Unsupported };

struct Column {
    QString name; // as stored (case kept)
    ColumnType type;
    int width; // characters of a text column; 0 for the others

    bool operator==(const Column&) const = default;
};

struct Table {
    QString name;          // as stored (case kept)
    QList<Column> columns; // physical order: the order a copy by position follows
};

// One row in physical column order: a null QVariant for NULL, QString for text (an empty
// value read as "" stays a non-null empty QString), int for byte/short/integer, QDate for a
// date at midnight (a UTC QDateTime if a time of day is stored).
using Row = QVariantList;
using RowVisitor = std::function<void(const Row&)>;

// A file that cannot be read as the program's Jet database; message() is Hungarian, for the user.
class Error : public std::runtime_error {
public:
    enum class Reason {
        Unreadable,    // not a Jet 4.0 file, a missing table, damage
        WrongPassword, // the file's password is not the password setting
    };

    explicit Error(const QString& message, Reason reason = Reason::Unreadable);
    const QString& message() const { return message_; }
    Reason reason() const { return reason_; }

private:
    QString message_;
    Reason reason_;
};

// A Jet 4.0 (.mdb) database opened read-only through libmdb. The file is never written.
// Not thread-safe; one table's rows are read at a time (a RowVisitor must not read rows of the
// same Database).
class Database {
public:
    // Checks the header, refuses a password other than `password` (compared exactly) and
    // reads the catalog and every user table's columns. Throws Error.
    Database(const QString& path, const QString& password);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // User tables in catalog order (system tables left out).
    const QList<Table>& tables() const;
    // Looked up case-insensitively, as Jet matches table names; nullptr when absent.
    const Table* findTable(const QString& name) const;
    bool hasTable(const QString& name) const { return findTable(name) != nullptr; }
    // As findTable, but a missing table throws Error.
    const Table& table(const QString& name) const;
    // The row count the table's definition holds (what forEachRow hands over); throws as table().
    int rowCount(const QString& tableName) const;

    // Hands every row of the table to `visit` in stored order, one at a time, so that a caller
    // can insert as it reads. Throws Error for a missing table or a column type it cannot read
    // (before the first row) and for damage (rows lost with an unreadable page are found only
    // after the last readable row: insert inside a transaction). Exceptions from `visit` pass
    // through; the next call starts again at the first row.
    void forEachRow(const QString& tableName, const RowVisitor& visit) const;
    // Every row of the table at once; throws as forEachRow.
    QList<Row> rows(const QString& tableName) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dornave::store::jet
