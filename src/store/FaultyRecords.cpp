/*
 * Turns NULL passive days into 0 and commits before selecting, so the query's single test
 * passz_nap = 0 also finds the records whose field was never filled in.
 */
#include "store/FaultyRecords.h"

#include "store/Database.h"
#include "store/Transaction.h"

namespace dornave::store {

QList<Row> FaultyIncapacityRecords(Database& db) {
    {
        Transaction t(db);
        db.exec(QStringLiteral("UPDATE tetelek SET passz_nap = 0 WHERE passz_nap IS NULL"));
        t.commit();
    }
    return AllRows(db.exec(QStringLiteral("SELECT * FROM tetelek WHERE ev = ? AND akt_passz = ? "
                                          "AND passz_nap = 0 ORDER BY rowid"),
                           {QStringLiteral("2003"), QStringLiteral("3")}));
}

} // namespace dornave::store
