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

struct ColumnDef {
    const char* name;
    ColumnType type;
    int width = 0; // characters, Text only
    std::optional<Upgrade> addedBy = std::nullopt;
};

struct TableDef {
    const char* name;
    std::span<const ColumnDef> columns;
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
QString ColumnSql(const ColumnDef& column);
QString CreateTableSql(const TableDef& table);
// The stored queries korrekcios, tgyes_lek, gyed_lek and havi_stat.
QStringList CreateViewStatements();

} // namespace dornave::store
