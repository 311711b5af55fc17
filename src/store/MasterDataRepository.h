#pragma once

#include "store/Rows.h"

#include <QString>

#include <optional>

namespace dornave::store {

class Database;

// The employer master data: the one row of torzs.
struct MasterData {
    QString ado;
    QString nyilv_szam;
    QString ksh_szam;
    QString nev;
    QString cim;
    int kif = 1;
};

class MasterDataRepository {
public:
    explicit MasterDataRepository(Database& db) : db_(db) {}

    // qTorzs: every row ("select * from torzs").
    QList<Row> qTorzs() const;
    int count() const;
    // The first row, which the rest of the system reads.
    std::optional<MasterData> first() const;
    // Appends the row when the table is empty, otherwise rewrites the first row; kif is set to 1
    // either way. The table keeps at most one row this way.
    void save(const MasterData& data);

private:
    Database& db_;
};

} // namespace dornave::store
