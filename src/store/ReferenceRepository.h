#pragma once

#include "store/Rows.h"

#include <QString>

#include <optional>

namespace dornave::store {

class Database;

// The reference tables: FEOR occupation codes and the two tables of the statistical-number check.
class ReferenceRepository {
public:
    explicit ReferenceRepository(Database& db) : db_(db) {}

    // tFeor: every occupation (FEORMEGN, FEOR) in stored order.
    QList<Row> feor() const;
    // The occupation's name for a four-digit code.
    std::optional<QString> feorName(const QString& code) const;
    // torzslek: whether a code is a kod of teaor_2007, respectively of tarsul_2007.
    bool teaorExists(const QString& kod) const;
    bool tarsulExists(const QString& kod) const;

private:
    Database& db_;
};

} // namespace dornave::store
