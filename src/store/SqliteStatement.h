#pragma once

#include "store/RowValues.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class QSqlDatabase;

namespace dornave::store {

class Database;

// The SQLite handle under a connection of Qt's SQLite driver; StoreError for another driver.
sqlite3* SqliteHandle(const QSqlDatabase& connection);

// One statement prepared on the engine itself and run many times, its values bound as UTF-8
// text and integers straight from the program's own values: the path of bulk writes, where
// Qt's per-value conversions would cost more than the writing. A select's rows are read in place
// the same way, one at a time: the path of bulk reads. Runs in whatever transaction the
// connection is in. Every failure is a StoreError.
class SqliteStatement final : public RowValues {
public:
    SqliteStatement(const Database& db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1; a text must stay alive until run().
    void bind(int parameter, std::string_view text);
    void bind(int parameter, const std::string& text) { bind(parameter, std::string_view(text)); }
    void bind(int parameter, const std::optional<std::string>& text);
    void bind(int parameter, std::int64_t value);
    void bindNull(int parameter);
    void run(); // executes and clears the values for the next row

    // A select's next row; false after the last one. A read that stops early is a StoreError,
    // never a shorter result.
    bool next();
    // The current row of a select.
    int columnCount() const override;
    QString columnName(int position) const override;
    Type type(int position) const override;
    bool isNull(int position) const override;
    QVariant value(int position) const override;
    std::string text(int position) const override;
    void readText(int position, std::string& out) const override;
    std::int64_t integer(int position) const override;

private:
    void check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace dornave::store
