#pragma once

#include "store/Rows.h"

#include <QStringList>

#include <optional>

namespace dornave::store {

class Database;

// The monthly report rows (table havi): one row per reporting month TARGYHO (yyyymm) and
// employment category FOGL_JELL; every column is text. The statistics view havi_stat reads them.
class MonthlyRepository {
public:
    explicit MonthlyRepository(Database& db) : db_(db) {}

    // The 137 columns of havi in physical order.
    static QStringList columns();
    static constexpr int kColumnCount = 137;
    static constexpr int kHaviValueCount = 123; // positions 3..125, ELL among them
    static constexpr int kHavi2ValueCount = 12; // positions 126..137

    // thavi: appends a new row, all 137 values in column order (a null QString is NULL).
    void append(const QStringList& values);
    // qhavifelvell, qhavifelvell2: the row of a month and category.
    std::optional<Row> qhavifelvell(const QString& targyho, const QString& foglJell) const;
    // thavi filtered on TARGYHO: the rows of a month, in stored order.
    QList<Row> month(const QString& targyho) const;
    // havifloppy: the rows of a month whose check flag ELL is "1".
    QList<Row> havifloppy(const QString& targyho) const;
    // qhavih: the stored months, ascending.
    QStringList qhavih() const;
    // havi: rewrites positions 3..125 (STAT_155 … GYD_KFT, ELL among them) of one row.
    int havi(const QString& targyho, const QString& foglJell, const QStringList& values);
    // havi2: rewrites positions 126..137 (GYD_NNAP … OFD_KFT) of one row.
    int havi2(const QString& targyho, const QString& foglJell, const QStringList& values);
    // qhavistat: the statistics view, one row per monthly row.
    QList<Row> qhavistat() const;
    int count() const;

private:
    int updateRange(const QString& targyho, const QString& foglJell, const QStringList& values,
                    int first, int count);

    Database& db_;
};

} // namespace dornave::store
