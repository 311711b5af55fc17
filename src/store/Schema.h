#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace dornave::store {

// Column types of the data store: text of at most `width` characters, 32-bit integer, 16-bit
// integer ("short"), 0..255 ("byte"), and dates kept as ISO text YYYY-MM-DD.
enum class ColumnType { Text, Integer, Short, Byte, Date };

// The structure upgrades that add columns to a database of an older structure, in the order the
// start-up runs them.
enum class Upgrade { Alter2, Alter3, Alter2020, Alter };

inline constexpr Upgrade kAllUpgrades[] = {Upgrade::Alter2, Upgrade::Alter3, Upgrade::Alter2020,
                                           Upgrade::Alter};

// What a column holds beyond its type: a text the report files may carry to the fund (Windows-1250
// characters only), a part of the row's key (never empty, and carried to the fund as well), or a
// free text that is only shown and printed (any printable character).
enum class Content { Fund, Key, Free };

struct ColumnDef {
    const char* name;
    ColumnType type;
    int width = 0; // characters, Text only
    std::optional<Upgrade> addedBy = std::nullopt;
    Content content = Content::Fund;
};

struct TableDef {
    const char* name;
    std::span<const ColumnDef> columns;
};

// A unique key of a period log or a case table: a new database has them all, "Indexelés" adds the
// ones an older database lacks.
struct UniqueKey {
    const char* table;
    const char* index;
    std::span<const char* const> columns;
};

// An index the entry forms' look-ups need (a person's records by TAJ, a FEOR name by its code),
// so that they never read a whole table: a new database has them all, the start-up upgrade adds
// the ones an older database lacks.
struct LookupIndex {
    const char* table;
    const char* index;
    std::span<const char* const> columns;
};

// Every table of the data store, with its columns in physical order.
std::span<const TableDef> Tables();
// The table of that name (names compare case-insensitively, as SQLite does), or nullptr.
const TableDef* FindTable(QStringView name);
QStringList ColumnNames(const TableDef& table);

QString UpgradeName(Upgrade upgrade); // "alter", "alter2", "alter3", "alter2020"
// The table an upgrade adds its columns to.
const TableDef& UpgradeTable(Upgrade upgrade);

QString QuoteIdentifier(QStringView name);
// The column's definition with the CHECK that keeps its width and type; the same text serves
// CREATE TABLE and the ADD COLUMN of a structure upgrade.
QString ColumnSql(const TableDef& table, const ColumnDef& column);
QString CreateTableSql(const TableDef& table);
// The stored queries korrekcios, tgyes_lek, gyed_lek and havi_stat.
QStringList CreateViewStatements();

// The unique keys in the order "Indexelés" takes them: naplo, gyed_naplo, tgyes_naplo,
// tgyes_tetelek, tetelek, gyed_tetelek.
std::span<const UniqueKey> UniqueKeys();
QString CreateUniqueKeySql(const UniqueKey& key);

std::span<const LookupIndex> LookupIndexes();
// Creates the index unless the database has one of that name.
QString CreateLookupIndexSql(const LookupIndex& index);

} // namespace dornave::store
