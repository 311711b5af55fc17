#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dornave::store {

class Database;
class OlderDatabase;

// Texts of the take-over, shown by the conversion window and printed by the batch command.
inline const QString kWrongVersion = QStringLiteral("Az adatbázis verziója nem megfelelő!");
inline const QString kConversionCaption = QStringLiteral("Konvertálás");
inline const QString kConversionText = QStringLiteral("ADATKONVERTÁLÁS FOLYAMATBAN...");

// What the chosen file is.
enum class OlderKind {
    PreviousGeneration, // has the version table verzio (stat6b.mdb)
    CurrentGeneration,  // no verzio, but every table of the data store with all its columns
                        // (stat7.mdb of the earlier Windows program)
    Unknown,
};
OlderKind KindOf(const OlderDatabase& older);

struct TakeOverResult {
    enum class Outcome {
        Copied,         // the case, correction and period-log tables
        CopiedWhole,    // every table of the data store
        WrongVersion,   // neither kind of file; nothing copied
        TargetNotEmpty, // a whole take-over into a database that holds data; nothing copied
    };

    Outcome outcome = Outcome::WrongVersion;
    int rows = 0;             // rows copied
    QStringList filledTables; // TargetNotEmpty: the tables of the database that hold rows

    bool copied() const { return outcome == Outcome::Copied || outcome == Outcome::CopiedWhole; }
    // The refusal for the user; empty when data was copied.
    QString message() const;
};

// Called with done = 0 once the file has passed its checks, before anything is written, then
// after every row copied; `total` is the number of rows to copy.
using TakeOverProgress = std::function<void(int done, int total)>;

// ConvertOlderDatabase: a previous-generation file gives its correction, case and period-log
// tables (korrekcio, tgyes_korrekcio, gyed_korrekcio, tetelek, tgyes_tetelek, gyed_tetelek, naplo,
// tgyes_naplo, gyed_naplo, in this order); a current-generation file gives every table of the
// data store it holds (master data, monthly rows and reference tables too), and only into a
// database whose tables are all empty but the reference tables, which it replaces. Copied by
// position, the column count taken from the source; the database is backed up first and the copy is
// one transaction, so a failure keeps nothing. Refusals come back in the result; failures of the
// engine or of the file, and the main database itself chosen as the source, are StoreErrors.
TakeOverResult ConvertOlderDatabase(Database& db, const OlderDatabase& older,
                                    const TakeOverProgress& progress = {});

// ConvertOlderMonthlyData: copies the monthly rows (havi) by position, only while the database
// has none; the version table is not looked at. Columns the older rows lack stay NULL. Backed up
// first, one transaction. Returns the rows copied (0: havi already had rows, nothing done).
int ConvertOlderMonthlyData(Database& db, const OlderDatabase& older,
                            const TakeOverProgress& progress = {});

} // namespace dornave::store
