#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

namespace dornave::store {

class Database;

// Rows to copy by position: an open table, or a reader of an older file.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int columnCount() const = 0;
    // The next row's values in column order; false after the last row.
    virtual bool next(QVariantList& row) = 0;
};

// The rows of a table of an open database, in stored order.
class TableSource : public RowSource {
public:
    TableSource(const Database& db, const QString& table); // StoreError when the table is missing
    int columnCount() const override { return columns_; }
    bool next(QVariantList& row) override;

private:
    QSqlQuery query_;
    int columns_ = 0;
};

// Passes the rows of another source on and calls `counted` after each, for a progress display.
class CountedRows : public RowSource {
public:
    CountedRows(RowSource& rows, const std::function<void()>& counted)
        : rows_(rows), counted_(counted) {}
    int columnCount() const override { return rows_.columnCount(); }
    bool next(QVariantList& row) override {
        if (!rows_.next(row))
            return false;
        counted_();
        return true;
    }

private:
    RowSource& rows_;
    const std::function<void()>& counted_;
};

enum class ColumnCountFrom { Source, Target };

// Copies every source row into `targetTable`: the value of the source's column i goes to the
// target's column i for i = 1..n, n being the column count of the source or of the target as the
// caller says; column names are not compared, later target columns stay NULL. One transaction on
// the target: a failure keeps none of the rows. Returns the number of rows copied.
int CopyByPosition(RowSource& source, Database& target, const QString& targetTable,
                   ColumnCountFrom n);
int CopyByPosition(const Database& source, const QString& sourceTable, Database& target,
                   const QString& targetTable, ColumnCountFrom n);

} // namespace dornave::store
