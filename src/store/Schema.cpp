/*
 * Describes the tables, columns and indexes of the data store as constant data and turns them into
 * SQL. The column arrays feed kTables; from there CreateTableSql calls ColumnSql for each column,
 * which joins the declared type from TypeSql with the conditions from CheckSql and ValueChecks.
 * SQLite does not enforce widths or integer ranges by the declared type, so the CHECK conditions
 * do that work. Uniqueness comes from separate indexes, whose statements are built from
 * kUniqueKeys. The column order is binding too, because a restore compares a backup with these
 * lists position by position.
 */
#include "store/Schema.h"

#include <array>

namespace dornave::store {

namespace {

// `by` names the upgrade that adds the column; left out, the column belongs to the oldest
// structure, which every backup must have.
constexpr ColumnDef Text(const char* name, int width, std::optional<Upgrade> by = std::nullopt) {
    return {name, ColumnType::Text, width, by};
}
constexpr ColumnDef Int(const char* name) {
    return {name, ColumnType::Integer};
}
constexpr ColumnDef Short(const char* name) {
    return {name, ColumnType::Short};
}
constexpr ColumnDef Byte(const char* name) {
    return {name, ColumnType::Byte};
}
// The width stays 0, as the date check itself fixes the form of the text.
constexpr ColumnDef Date(const char* name, std::optional<Upgrade> by = std::nullopt) {
    return {name, ColumnType::Date, 0, by};
}
// Takes a finished definition by value and returns the changed copy, so it wraps any of the
// builders above, as in Key(Int("sorszam")).
constexpr ColumnDef Key(ColumnDef c) {
    c.content = Content::Key;
    return c;
}
constexpr ColumnDef Free(ColumnDef c) {
    c.content = Content::Free;
    return c;
}

constexpr ColumnDef kTorzs[] = {Text("ado", 11),       Text("nyilv_szam", 10), Text("ksh_szam", 17),
                                Free(Text("nev", 50)), Free(Text("cim", 100)), Int("kif")};

// A column put in the middle would make backups with the former order fail the structure check;
// new ones belong at the end, marked with their upgrade.
constexpr ColumnDef kTetelek[] = {
    Key(Text("ev", 4)),    Key(Text("negyed", 1)), Key(Int("sorszam")),   Text("taj", 9),
    Free(Text("nev", 50)), Text("nem", 1),         Date("szul_dat"),      Text("bizt_jogv_tip", 2),
    Text("feor_kod", 4),   Text("ker_kat", 1),     Date("ker_kezd"),      Date("ker_veg"),
    Short("betegszab"),    Short("hatvan"),        Short("hetven"),       Short("korhazi"),
    Short("baleseti"),     Int("szamf_ossz"),      Text("akt_passz", 1),  Text("tap_jel", 1),
    Text("gy_taj", 9),     Date("gy_szul_dat"),    Text("egyeb_jogv", 1), Text("tap_alap", 9),
    Text("ell_tip", 1),    Int("tp_osszeg"),       Text("floppy", 1),     Short("passz_nap")};

// clang-format off
constexpr ColumnDef kTgyesTetelek[] = {
    Key(Text("ev", 4)),  Key(Text("negyed", 1)), Key(Int("sorszam")), Text("statusz", 1),
    Text("taj", 9),      Free(Text("nev", 50)), Date("szul_dat"),  Text("bizt_jogv_tip", 2),
    Text("jogvisz", 1),  Date("varhszul"),    Date("gyeszul"),     Date("tgysfk"),
    Date("tgysfv"),      Text("ujra", 1),     Text("vissza", 1),   Text("napalap", 9),
    Text("jovtip", 1),   Int("osszeg"),       Int("visszossz"),    Int("teljossz"),
    Text("floppy", 1),
    Text("Nem", 1, Upgrade::Alter)};

// The three upgrade columns stand last because ADD COLUMN appends: an upgraded table then has the
// same order as a new one.
constexpr ColumnDef kGyedTetelek[] = {
    Key(Text("ev", 4)),  Key(Text("negyed", 1)), Key(Int("sorszam")), Text("statusz", 1),
    Text("taj", 9),      Free(Text("nev", 50)), Text("nem", 1),    Date("szul_dat"),
    Text("bizt_jogv_tip", 2), Text("jogvisz", 1), Text("gytaj", 9), Date("gyeszul"),
    Text("vissza", 1),   Date("gyedfk"),      Date("gyedfv"),      Text("gyes", 1),
    Text("napalap", 9),  Text("jovtip", 1),   Int("osszeg"),       Int("visszaossz"),
    Int("teljossz"),     Text("floppy", 1),   Text("napalap2", 9), Text("napalap3", 9),
    Text("EXTRA", 1, Upgrade::Alter3), Text("IKER", 1, Upgrade::Alter3),
    Date("MUNKAVK", Upgrade::Alter3)};
// clang-format on

// A correction entry names the withdrawn record and the period it was made in.
constexpr ColumnDef kKorrekcio[] = {Key(Text("ev", 4)),      Key(Text("negyed", 1)),
                                    Key(Text("sorszam", 5)), Text("k_floppy", 1),
                                    Key(Text("k_ev", 4)),    Key(Text("k_nev", 1))};

// Shared by the three period logs. The quarter is a number here, while the case and correction
// tables keep it as a one-character text.
constexpr ColumnDef kNaplo[] = {Key(Text("ev", 4)), Key(Byte("negyed")), Int("sorszam"),
                                Byte("zart")};

constexpr ColumnDef kFeor[] = {Free(Text("FEORMEGN", 120)), Key(Text("FEOR", 4))};

constexpr auto A2 = Upgrade::Alter2;
// In kHavi the alter2 columns come before the alter2020 ones, the order in which kAllUpgrades
// lists the two. The table thus grows from 109 columns to 125 and then to 137, and each stage is a
// prefix of the full list, as the structure check of a restore requires.
constexpr auto A20 = Upgrade::Alter2020;

// One line per group of counters.
// clang-format off
constexpr ColumnDef kHavi[] = {
    Key(Text("TARGYHO", 6)), Key(Text("FOGL_JELL", 1)),
    Text("STAT_155", 7), Text("STAT_75", 7), Text("STAT_04", 7),
    Text("STAT_07", 7), Text("NYUGD_155", 7), Text("NYUGD_HO", 7),
    Text("GYAP_NAP", 6), Text("GYAP_KE", 5), Text("GYAP_AE", 5), Text("GYAP_FT", 9),
    Text("GYAP_1NAP", 6), Text("GYAP_1KE", 5), Text("GYAP_1AE", 5), Text("GYAP_1FT", 9),
    Text("BTP_NAP", 6), Text("BTP_KE", 5), Text("BTP_AE", 5), Text("BTP_FT", 9),
    Text("BTP_FNAP", 6), Text("BTP_FKE", 5), Text("BTP_FAE", 5), Text("BTP_FFT", 9),
    Text("BTP_UNAP", 6), Text("BTP_UKE", 5), Text("BTP_UAE", 5), Text("BTP_UFT", 9),
    Text("UBTP_NAP", 6), Text("UBTP_KE", 5), Text("UBTP_AE", 5), Text("UBTP_FT", 9),
    Text("HBTP_NAP", 6), Text("HBTP_KE", 5), Text("HBTP_AE", 5), Text("HBTP_FT", 9),
    Text("EGYEB_NAP", 6), Text("EGYEB_KE", 5), Text("EGYEB_AE", 5), Text("EGYEB_FT", 9),
    Text("NAP60K", 6), Text("KE60K", 5), Text("AE60K", 5), Text("FT60K", 9),
    Text("NAP60", 6), Text("KE60", 5), Text("AE60", 5), Text("FT60", 9),
    Text("NAP70", 6), Text("KE70", 5), Text("AE70", 5), Text("FT70", 9),
    Text("NAPKOZ", 6), Text("KEKOZ", 5), Text("AEKOZ", 5), Text("FTKOZ", 9),
    Text("NAPE", 6), Text("KEE", 5), Text("AEE", 5), Text("FTE", 9),
    Text("PASSZ_NAP", 6), Text("PASSZ_KE", 5), Text("PASSZ_AE", 5), Text("PASSZ_FT", 9),
    Text("PASSZ_PNAP", 6), Text("PASSZ_PKE", 5), Text("PASSZ_PAE", 5), Text("PASSZ_PFT", 9),
    Text("PASSZ_ANAP", 6), Text("PASSZ_AKE", 5), Text("PASSZ_AAE", 5), Text("PASSZ_AFT", 9),
    Text("PGYAP_NAP", 6), Text("PGYAP_KE", 5), Text("PGYAP_AE", 5), Text("PGYAP_FT", 9),
    Text("PBTP_NAP", 6), Text("PBTP_KE", 5), Text("PBTP_AE", 5), Text("PBTP_FT", 9),
    Text("OSSZ_NAP", 6), Text("OSSZ_KE", 5), Text("OSSZ_AE", 5),
    Text("OSSZ_IG", 5), Text("OSSZ_FT", 9),
    Text("EUZAR_NAP", 6), Text("EUZAR_KE", 5), Text("EUZAR_AE", 5),
    Text("EUZAR_IG", 5), Text("EUZAR_FT", 9),
    Text("KIEG_NAP", 6), Text("KIEG_KE", 5), Text("KIEG_AE", 5),
    Text("KIEG_IG", 5), Text("KIEG_FT", 9),
    Text("BSZ_NAP", 6), Text("BSZ_MNAP", 6), Text("BSZ_TPFN", 5),
    Text("BSZ_TPF", 5), Text("BSZ_FT", 9),
    Text("TGY_OSSZN", 6), Text("TGY_TOSSZ", 5), Text("TGY_OSSZFT", 9),
    Text("GYD_NAP", 6), Text("GYD_TENY", 5), Text("GYD_ATV", 3),
    Text("GYD_FERFI", 3), Text("GYD_FT", 9),
    Text("ELL", 1),
    Text("KGYAP_NAP", 6, A2), Text("KGYAP_KE", 5, A2),
    Text("KGYAP_AE", 5, A2), Text("KGYAP_FT", 9, A2),
    Text("VTTP_NAP", 6, A2), Text("VTTP_KE", 5, A2), Text("VTTP_AE", 5, A2), Text("VTTP_FT", 9, A2),
    Text("GYD_HNAP", 6, A2), Text("GYD_HTENY", 5, A2),
    Text("GYD_HFERFI", 5, A2), Text("GYD_HFT", 9, A2),
    Text("GYD_KNAP", 6, A2), Text("GYD_KTENY", 5, A2),
    Text("GYD_KFERFI", 5, A2), Text("GYD_KFT", 9, A2),
    Text("GYD_NNAP", 6, A20), Text("GYD_NTENY", 5, A20),
    Text("GYD_NFERFI", 5, A20), Text("GYD_NFT", 9, A20),
    Text("OFD_OSSZN", 6, A20), Text("OFD_TENY", 5, A20),
    Text("OFD_FERFI", 5, A20), Text("OFD_FT", 9, A20),
    Text("OFD_KNAP", 6, A20), Text("OFD_KTENY", 5, A20),
    Text("OFD_KFERFI", 5, A20), Text("OFD_KFT", 9, A20)};
// clang-format on
static_assert(std::size(kHavi) == 137);

constexpr ColumnDef kVerzio[] = {Free(Text("ver", 50))};
// The official class names run to 101 characters.
constexpr ColumnDef kTeaor[] = {Key(Text("kod", 4)), Free(Text("megnev", 120))};
constexpr ColumnDef kTarsul[] = {Key(Text("kod", 3)), Free(Text("megnev", 120))};

constexpr const char* kLogKey[] = {"ev", "negyed"};
// The columns are marked Key in the case tables, so they refuse NULL. That matters for uniqueness:
// SQLite treats NULLs in a unique index as different from each other, so rows with a NULL part
// could repeat.
constexpr const char* kCaseKey[] = {"ev", "negyed", "sorszam"};

// Index names must differ across the whole database, not just within a table, hence a name of its
// own for each. The correction tables have key columns but no unique index here.
constexpr UniqueKey kUniqueKeys[] = {
    {"naplo", "pk_idx", kLogKey},
    {"gyed_naplo", "pk_idx_gyed", kLogKey},
    {"tgyes_naplo", "pk_idx_tgyes", kLogKey},
    {"tgyes_tetelek", "pk_idx_ttetel", kCaseKey},
    {"tetelek", "pk_idx_tetel", kCaseKey},
    {"gyed_tetelek", "pk_idx_gtetel", kCaseKey},
};

constexpr const char* kTaj[] = {"taj"};
constexpr const char* kFeorCode[] = {"FEOR"};

// TAJ is not unique in the case tables, since a person can have several records, so these are
// plain indexes.
constexpr LookupIndex kLookupIndexes[] = {
    {"tetelek", "taj_idx_tetel", kTaj},
    {"tgyes_tetelek", "taj_idx_ttetel", kTaj},
    {"gyed_tetelek", "taj_idx_gtetel", kTaj},
    {"FEOR", "feor_idx", kFeorCode},
};

// What a report file can carry: printable ASCII and the signs and letters of Windows-1250 (a GLOB
// character class).
const QString kWindows1250 = QStringLiteral(
    " -~"
    "€‚„…†‡‰Š‹ŚŤŽŹ‘’“”•–—™š›śťžź\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×"
    "ŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙");
// Control characters, C0 and C1, as a GLOB character class built by the engine's own char().
const QString kControls =
    QStringLiteral("'[' || char(1) || '-' || char(31) || char(127) || '-' || char(159) || ']'");

// The size must follow the number of rows: with fewer rows than 15 the array would end in entries
// with a null name. The three correction tables share one column list, and so do the three logs.
const std::array<TableDef, 15> kTables{{
    {"torzs", kTorzs},
    {"tetelek", kTetelek},
    {"tgyes_tetelek", kTgyesTetelek},
    {"gyed_tetelek", kGyedTetelek},
    {"korrekcio", kKorrekcio},
    {"tgyes_korrekcio", kKorrekcio},
    {"gyed_korrekcio", kKorrekcio},
    {"naplo", kNaplo},
    {"tgyes_naplo", kNaplo},
    {"gyed_naplo", kNaplo},
    {"FEOR", kFeor},
    {"havi", kHavi},
    {"verzio", kVerzio},
    {"teaor_2007", kTeaor},
    {"tarsul_2007", kTarsul},
}};

// Only what the program itself writes: texts of their width without NUL, fund texts in
// Windows-1250, free texts without control characters (no line breaks), keys never empty, dates
// that are real ISO dates ("+0 days" normalises 2022-02-30, which then differs), no binary values.
QStringList ValueChecks(const ColumnDef& c, const QString& q) {
    // Both bounds are included. The typeof test is needed because an INTEGER column in SQLite
    // still stores 2.5 as a real, which would pass the range test alone.
    const auto integerIn = [&q](const char* low, const char* high) {
        return QStringList{
            QStringLiteral("typeof(%1) = 'integer'").arg(q),
            QStringLiteral("%1 BETWEEN %2 AND %3").arg(q, QLatin1String(low), QLatin1String(high))};
    };
    switch (c.type) {
    case ColumnType::Text: {
        // length() counts characters only up to the first NUL, so a longer text hidden behind one
        // would pass the width test; the instr test closes that gap.
        QStringList checks{QStringLiteral("typeof(%1) = 'text'").arg(q),
                           QStringLiteral("length(%1) <= %2").arg(q).arg(c.width),
                           QStringLiteral("instr(%1, char(0)) = 0").arg(q)};
        // Each pattern looks for one character that is not allowed. For a free text that is a
        // control character, such as a line feed (10, within 1 to 31). For the others it is a
        // character outside the class: "á" fails the ASCII test but passes the second one, where
        // it is listed.
        if (c.content == Content::Free)
            checks << QStringLiteral("%1 NOT GLOB ('*' || %2 || '*')").arg(q, kControls);
        else // printable ASCII first: most texts pass there without reading the long class
            checks << QStringLiteral("(%1 NOT GLOB '*[^ -~]*' OR %1 NOT GLOB '*[^%2]*')")
                          .arg(q, kWindows1250);
        // trim removes spaces, so a key made only of spaces is refused like an empty one.
        if (c.content == Content::Key)
            checks << QStringLiteral("trim(%1) <> ''").arg(q);
        return checks;
    }
    case ColumnType::Integer:
        return integerIn("-2147483648", "2147483647");
    case ColumnType::Short:
        return integerIn("-32768", "32767");
    case ColumnType::Byte:
        return integerIn("0", "255");
    case ColumnType::Date:
        // IS, not =, because date() gives NULL for a text it cannot read, such as 'abc'. With =
        // the whole condition would become NULL, and SQLite lets a CHECK pass on NULL; IS gives
        // false. A date followed by a time is refused as well, since date() returns only the day.
        return {QStringLiteral("typeof(%1) = 'text'").arg(q),
                QStringLiteral("date(%1, '+0 days') IS %1").arg(q)};
    }
    return {};
}

QString CheckSql(const ColumnDef& c) {
    const QString q = QuoteIdentifier(QString::fromLatin1(c.name));
    // A key needs no NOT NULL: its conditions start with typeof, which is 'null' for NULL, so the
    // check is false and the row is refused. No upgrade column is a key, and none could simply
    // become one, since rows that exist when a column is added hold NULL in it.
    const QString checks = ValueChecks(c, q).join(QLatin1String(" AND "));
    // A key column holds a value; the others may be NULL where the system stores no value.
    return c.content == Content::Key ? checks : QStringLiteral("%1 IS NULL OR (%2)").arg(q, checks);
}

QString TypeSql(const ColumnDef& c) {
    switch (c.type) {
    case ColumnType::Text:
        // SQLite ignores the number in brackets; the length condition in ValueChecks enforces the
        // width.
        return QStringLiteral("TEXT(%1)").arg(c.width);
    case ColumnType::Date:
        // SQLite gives this type numeric affinity. "2023-01-31" is no number and stays text,
        // whereas "20230131" would be stored as an integer and fail the typeof test.
        return QStringLiteral("DATE");
    default:
        // Integer, Short and Byte are declared alike; they differ only in the range their check
        // allows.
        return QStringLiteral("INTEGER");
    }
}

} // namespace

std::span<const TableDef> Tables() {
    return kTables;
}

// The pointer leads into kTables, so it stays valid and must not be freed. "feor" finds "FEOR".
const TableDef* FindTable(QStringView name) {
    for (const TableDef& t : kTables)
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Keeps the physical order, which the structure check of a restore relies on.
QStringList ColumnNames(const TableDef& table) {
    QStringList names;
    for (const ColumnDef& c : table.columns)
        names << QString::fromLatin1(c.name);
    return names;
}

QString UpgradeName(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::Alter:
        return QStringLiteral("alter");
    case Upgrade::Alter2:
        return QStringLiteral("alter2");
    case Upgrade::Alter3:
        return QStringLiteral("alter3");
    case Upgrade::Alter2020:
        return QStringLiteral("alter2020");
    }
    return {};
}

// The results are dereferenced untested, so the names here must match kTables. Alter2 and
// Alter2020 both fall to the default; an upgrade of another table needs a case of its own.
const TableDef& UpgradeTable(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::Alter:
        return *FindTable(u"tgyes_tetelek");
    case Upgrade::Alter3:
        return *FindTable(u"gyed_tetelek");
    default:
        return *FindTable(u"havi");
    }
}

QString QuoteIdentifier(QStringView name) {
    QString quoted = name.toString();
    // A quote inside a name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// For passz_nap of tetelek this gives: "passz_nap" INTEGER CONSTRAINT "tetelek.passz_nap" CHECK
// ("passz_nap" IS NULL OR (typeof("passz_nap") = 'integer' AND "passz_nap" BETWEEN -32768 AND
// 32767)).
QString ColumnSql(const TableDef& table, const ColumnDef& column) {
    // The engine names a failed check by its constraint: "table.column", not the whole expression.
    const QString name = QString::fromLatin1(column.name);
    // One arg call fills all four places in a single pass, so a percent sign within a part is not
    // taken for a placeholder.
    return QStringLiteral("%1 %2 CONSTRAINT %3 CHECK (%4)")
        .arg(QuoteIdentifier(name), TypeSql(column),
             QuoteIdentifier(QString::fromLatin1(table.name) + u'.' + name), CheckSql(column));
}

std::span<const UniqueKey> UniqueKeys() {
    return kUniqueKeys;
}

// `create`: the statement up to the index's name.
QString IndexSql(const QString& create, const char* index, const char* table,
                 std::span<const char* const> columns) {
    // The columns keep their given order, which decides what the index can serve: one on ev,
    // negyed, sorszam also helps a search by ev alone, but not one by sorszam alone.
    QStringList quoted;
    for (const char* c : columns)
        quoted << QuoteIdentifier(QString::fromLatin1(c));
    return QStringLiteral("%1 %2 ON %3 (%4)")
        .arg(create, QuoteIdentifier(QString::fromLatin1(index)),
             QuoteIdentifier(QString::fromLatin1(table)), quoted.join(QLatin1String(", ")));
}

QString CreateUniqueKeySql(const UniqueKey& key) {
    // Without IF NOT EXISTS, the statement fails when the index is already there; it also fails
    // when the table holds rows with equal keys.
    return IndexSql(QStringLiteral("CREATE UNIQUE INDEX"), key.index, key.table, key.columns);
}

std::span<const LookupIndex> LookupIndexes() {
    return kLookupIndexes;
}

QString CreateLookupIndexSql(const LookupIndex& index) {
    // For the FEOR table this gives: CREATE INDEX IF NOT EXISTS "feor_idx" ON "FEOR" ("FEOR"). It
    // can be run again without an error.
    return IndexSql(QStringLiteral("CREATE INDEX IF NOT EXISTS"), index.index, index.table,
                    index.columns);
}

// The statement has no primary key or unique clause, so a table accepts repeated keys until its
// unique index is created. It fails if the table exists.
QString CreateTableSql(const TableDef& table) {
    QStringList columns;
    for (const ColumnDef& c : table.columns)
        columns << QStringLiteral("  ") + ColumnSql(table, c);
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)")
        .arg(QuoteIdentifier(QString::fromLatin1(table.name)), columns.join(QLatin1String(",\n")));
}

} // namespace dornave::store
