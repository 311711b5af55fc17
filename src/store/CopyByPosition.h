#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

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
