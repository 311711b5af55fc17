/*
 * Moves `havi` rows between the table and the domain's MonthlyRow, with MonthlyRepository doing
 * the lookup and the writing. Reading goes by column name, so column order does not matter there.
 * Writing goes by position, so the value lists must keep the order of
 * MonthlyRepository::columns(). The check flag is dropped on reading and handed in separately as
 * `ell` on writing.
 */
#include "store/MonthlyRows.h"

#include "store/Database.h"
#include "store/MonthlyRepository.h"
#include "store/Transaction.h"

namespace dornave::store {

namespace {

using domain::monthly::MonthlyRow;

const QString kEll = QStringLiteral("ELL");

// The values of the columns from position `first` (counted from 1), `count` of them: the
// counters' texts and the check flag.
QStringList Values(const MonthlyRow& row, const QString& ell, int first, int count) {
    QStringList values;
    // Positions count from 1 and mid() from 0, so first = 3 starts at index 2, behind the two key
    // columns.
    for (const QString& column : MonthlyRepository::columns().mid(first - 1, count)) {
        if (column == kEll)
            values << ell;
        else
            values << QString::fromStdString(row.text(column.toStdString()));
    }
    return values;
}

} // namespace

MonthlyRow ToMonthlyRow(const Row& row) {
    MonthlyRow out;
    for (int i = 0; i < row.count(); ++i) {
        const QString name = row.fieldName(i);
        const std::string text = row.value(i).toString().toStdString();
        // The key columns have fields of their own and ELL is skipped; other names are upper-cased
        // so that the table's spelling does not affect the counter's name.
        if (name.compare(QLatin1String("TARGYHO"), Qt::CaseInsensitive) == 0)
            out.targyho = text;
        else if (name.compare(QLatin1String("FOGL_JELL"), Qt::CaseInsensitive) == 0)
            out.fogl_jell = text;
        else if (name.compare(kEll, Qt::CaseInsensitive) != 0)
            out.set(name.toUpper().toStdString(), text);
    }
    return out;
}

std::optional<MonthlyRow> FindMonthlyRow(Database& db, const QString& targyho,
                                         const QString& foglJell) {
    const auto found = MonthlyRepository(db).qhavifelvell(targyho, foglJell);
    if (!found)
        return std::nullopt;
    return ToMonthlyRow(*found);
}

QList<MonthlyRow> AllMonthlyRows(Database& db) {
    QList<MonthlyRow> rows;
    for (const Row& row :
         AllRows(db.exec(QStringLiteral("SELECT * FROM havi ORDER BY TARGYHO, FOGL_JELL, rowid"))))
        rows << ToMonthlyRow(row);
    return rows;
}

void AppendMonthlyRow(Database& db, const MonthlyRow& row, const QString& ell) {
    QStringList values{QString::fromStdString(row.targyho), QString::fromStdString(row.fogl_jell)};
    // The two key texts fill positions 1 and 2, so the remaining kColumnCount - 2 values start at
    // 3.
    values << Values(row, ell, 3, MonthlyRepository::kColumnCount - 2);
    MonthlyRepository(db).append(values);
}

void UpdateMonthlyRow(Database& db, const MonthlyRow& row, const QString& ell) {
    const QString targyho = QString::fromStdString(row.targyho);
    const QString foglJell = QString::fromStdString(row.fogl_jell);
    MonthlyRepository repository(db);
    Transaction transaction(db);
    repository.havi(targyho, foglJell, Values(row, ell, 3, MonthlyRepository::kHaviValueCount));
    // havi2 continues where havi stopped: with a kHaviValueCount of 100, havi would take positions
    // 3 to 102 and havi2 would start at 103.
    repository.havi2(targyho, foglJell,
                     Values(row, ell, 3 + MonthlyRepository::kHaviValueCount,
                            MonthlyRepository::kHavi2ValueCount));
    transaction.commit();
}

} // namespace dornave::store
