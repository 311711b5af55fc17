#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace dornave::store {

class Database;

// The refusal of an import into a database that holds incapacity data already; the main menu
// shows it too.
inline const QString kOnlyIntoEmpty = QStringLiteral("Csak üres adatbázisba lehet importálni!");
// A file that cannot be read.
inline const QString kFileIoError = QStringLiteral("File I/O error.");

struct DosImportResult {
    enum class Outcome {
        Imported,
        NotEmpty,   // tetelek or naplo holds rows
        Unreadable, // the file cannot be read
        Refused,    // the file's content: wrong version, an unconvertible field, no case
    };
    // How the message is shown: an information ("INFORMÁCIÓ") or an error ("HIBA").
    enum class Severity { Information, Error };

    Outcome outcome = Outcome::Refused;
    Severity severity = Severity::Error;
    QString message; // empty when imported
    int cases = 0;
    int deletions = 0;

    bool imported() const { return outcome == Outcome::Imported; }
};

// Called with the lines written so far and their number.
using DosImportProgress = std::function<void(int done, int total)>;

// The import of the DOS program's export file into a database without incapacity data: the
// whole file is read and checked first; then, after a backup, in one transaction, its case
// lines go to tetelek and its deletion lines to korrekcio (all flagged reported), the
// incapacity period log is rebuilt from them with the last quarter open and its records and
// entries flagged not reported, an empty master data gets the employer's code as its
// registration number, and an empty CSED or GYED/ÖFD log is started open at the quarter of
// `today`. A refusal writes nothing; a failure of the engine throws StoreError and keeps
// nothing either.
DosImportResult ImportDosExport(Database& db, const QString& path, const QDate& today,
                                const DosImportProgress& progress = {});

} // namespace dornave::store
