#pragma once

#include "store/Rows.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dornave::store {

// The values of one row as the record mappers read them, by column position: a row of Qt's
// driver, or a row read straight from the engine on the path of bulk reads (SqliteStatement).
class RowValues {
public:
    enum class Type { Null, Integer, Text, Other };

    virtual int columnCount() const = 0;
    virtual QString columnName(int position) const = 0;
    virtual Type type(int position) const = 0;
    virtual bool isNull(int position) const = 0;
    // The value as Qt's driver gives it: the slow path, for what is neither number nor text.
    virtual QVariant value(int position) const = 0;
    // The value as text (a number in its digits); NULL gives "".
    virtual std::string text(int position) const = 0;
    // The same into `out`, whose storage is kept: the path of bulk reads.
    virtual void readText(int position, std::string& out) const { out = text(position); }
    // The value as a whole number; NULL gives 0.
    virtual std::int64_t integer(int position) const = 0;

protected:
    ~RowValues() = default;
};

// A row of Qt's driver as RowValues.
class RecordValues final : public RowValues {
public:
    explicit RecordValues(const Row& row) : row_(row) {}

    int columnCount() const override { return row_.count(); }
    QString columnName(int position) const override { return row_.fieldName(position); }
    Type type(int position) const override;
    bool isNull(int position) const override { return row_.isNull(position); }
    QVariant value(int position) const override { return row_.value(position); }
    std::string text(int position) const override;
    std::int64_t integer(int position) const override;

private:
    const Row& row_;
};

// The positions of a mapper's columns in the rows of one query, each looked up by name once: a
// lookup by name for every value costs more than the rest of reading a row.
class ColumnPositions {
public:
    // `names`: the columns the mapper reads; names compare case-insensitively, as the engine's.
    ColumnPositions(const RowValues& columns, std::span<const char* const> names);

    // Where the rows hold the mapper's column `column` (an index into its names); -1 where they
    // lack it.
    int operator[](int column) const { return at_[std::size_t(column)]; }

private:
    std::vector<int> at_;
};

// One row's values by a mapper's column index; a column the rows lack reads as NULL.
class MappedRow {
public:
    MappedRow(const ColumnPositions& at, const RowValues& row) : at_(at), row_(row) {}

    bool isNull(int column) const { return at_[column] < 0 || row_.isNull(at_[column]); }
    std::string text(int column) const {
        return at_[column] < 0 ? std::string() : row_.text(at_[column]);
    }
    std::int64_t integer(int column) const {
        return at_[column] < 0 ? 0 : row_.integer(at_[column]);
    }
    // As QString::toInt of the text: 0 when the text is no whole number.
    int textAsInt(int column, bool* isNumber = nullptr) const;

private:
    const ColumnPositions& at_;
    const RowValues& row_;
};

// The index of `name` among a mapper's column names, found while compiling.
template <std::size_t N>
consteval int ColumnIndex(const char* const (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(names[i]) == name)
            return int(i);
    throw "no such column";
}

} // namespace dornave::store
