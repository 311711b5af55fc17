/*
 * Turns failures of SQLite and of the file system into StoreErrors, each with a Reason for the
 * program and a Hungarian message for the user. The EngineError overloads for a Qt error, a
 * connection and a bare code all end in the one taking a code and the engine's text. The code
 * alone decides in most cases there; the text is read only for constraint violations and the
 * general error code, which cover several causes.
 */
#include "store/EngineError.h"

#include <QSqlError>

#include <cerrno>
#include <optional>
#include <sqlite3.h>

namespace dornave::store {

namespace {

using Reason = StoreError::Reason;

StoreError Failure(Reason reason, const QString& text) {
    return StoreError(reason, QStringLiteral("Adatbázis hiba: ") + text);
}

// "UNIQUE constraint failed: tetelek.ev, tetelek.negyed" -> the names after the colon.
QString NamesIn(const QString& engineText) {
    // The first colon and space end the engine's fixed wording; the 2 skips both characters.
    // Without them the result is empty.
    const qsizetype colon = engineText.indexOf(QLatin1String(": "));
    return colon < 0 ? QString() : engineText.mid(colon + 2).trimmed();
}

// Tells the kind of constraint by how the text begins, so a trigger's message that merely contains
// such a word is still shown as written. A foreign key message carries no names, so it shares the
// general wording with an empty text.
StoreError ConstraintError(const QString& engineText) {
    const QString names = NamesIn(engineText);
    QString why;
    if (engineText.startsWith(QLatin1String("UNIQUE")) ||
        engineText.startsWith(QLatin1String("PRIMARY KEY")))
        why = QStringLiteral("már van ilyen kulcsú sor (%1).").arg(names);
    else if (engineText.startsWith(QLatin1String("CHECK")))
        why = QStringLiteral("egy érték nem felel meg a tábla szabályának (%1).").arg(names);
    else if (engineText.startsWith(QLatin1String("NOT NULL")))
        why = QStringLiteral("egy kötelező érték hiányzik (%1).").arg(names);
    else if (engineText.startsWith(QLatin1String("FOREIGN KEY")) || engineText.isEmpty())
        why = QStringLiteral("a változás sértené az adatbázis szabályait.");
    else // a trigger's own words
        why = engineText;
    return Failure(Reason::Refused,
                   QStringLiteral("az adatbázis elutasította a változást: ") + why);
}

// "no such table: x", "no such column: y": a file that lacks what the program reads.
std::optional<StoreError> MissingObject(const QString& engineText) {
    // The general error code also covers things such as syntax errors, so only these two
    // beginnings count as damage; nullopt sends the caller on to its general message.
    const QString name = NamesIn(engineText);
    if (engineText.startsWith(QLatin1String("no such table")))
        return Failure(Reason::Damaged,
                       QStringLiteral("hiányzik a(z) %1 tábla. Az adatbázis sérült, vagy nem "
                                      "ehhez a programhoz készült; töltsön vissza egy mentést!")
                           .arg(name));
    if (engineText.startsWith(QLatin1String("no such column")))
        return Failure(Reason::Damaged,
                       QStringLiteral("hiányzik a(z) %1 oszlop. Az adatbázis sérült, vagy nem "
                                      "ehhez a programhoz készült; töltsön vissza egy mentést!")
                           .arg(name));
    return std::nullopt;
}

} // namespace

StoreError EngineError(int code, const QString& engineText) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY. Without the mask extended codes would miss their cases.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure(Reason::Busy,
                       QStringLiteral("az adatbázist egy másik program éppen használja. Várja "
                                      "meg, amíg befejezi, vagy zárja be, és próbálja újra!"));
    case SQLITE_READONLY:
        return Failure(Reason::Engine,
                       QStringLiteral("az adatbázis csak olvasható, a program nem tud írni bele. "
                                      "Ellenőrizze, hogy a fájl és a mappája írható-e!"));
    case SQLITE_FULL:
        return Failure(Reason::Engine,
                       QStringLiteral("betelt a lemez, az adatbázis nem írható. Szabadítson fel "
                                      "helyet a lemezen, és próbálja újra!"));
    case SQLITE_CORRUPT:
        return Failure(Reason::Damaged, QStringLiteral("az adatbázis fájlja sérült. Töltsön "
                                                       "vissza egy mentést!"));
    // Kept apart from the damaged file above, because Database::connect asks for this Reason to
    // choose its message.
    case SQLITE_NOTADB:
        return Failure(Reason::NotADatabase,
                       QStringLiteral("a fájl nem adatbázis, vagy sérült. Ha ez a program "
                                      "adatbázisa, töltsön vissza egy mentést!"));
    case SQLITE_IOERR:
        return Failure(Reason::Engine,
                       QStringLiteral("az adatbázis fájlját nem sikerült olvasni vagy írni "
                                      "(lemezhiba). Ellenőrizze a lemezt; ha a hiba megmarad, "
                                      "töltsön vissza egy mentést!"));
    case SQLITE_CANTOPEN:
        return Failure(Reason::Engine,
                       QStringLiteral("az adatbázis fájlja nem nyitható meg. Ellenőrizze, hogy "
                                      "megvan-e, és hogy a mappája írható-e!"));
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Failure(Reason::Engine,
                       QStringLiteral("nincs jogosultság az adatbázis eléréséhez."));
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
        return Failure(Reason::Engine,
                       QStringLiteral("a művelethez nincs elég memória, vagy egy érték túl nagy."));
    case SQLITE_CONSTRAINT:
        return ConstraintError(engineText);
    case SQLITE_ERROR:
        if (auto missing = MissingObject(engineText))
            return *missing;
        break;
    default:
        break;
    }
    // Shows the code unmasked, so the extended part is still there to identify the failure.
    return Failure(
        Reason::Engine,
        QStringLiteral("a művelet nem sikerült (az adatbázismotor hibakódja: %1).").arg(code));
}

StoreError EngineError(const QSqlError& error) {
    bool known = false;
    // Qt hands the code over as text. When it is not a number, SQLITE_ERROR is used, so a missing
    // table or column is still recognised from the text. databaseText() leaves out the driver's
    // own words, which would spoil the comparisons of how the text begins.
    const int code = error.nativeErrorCode().toInt(&known);
    return EngineError(known ? code : SQLITE_ERROR, error.databaseText());
}

// Call it right after the failure: the next call on the connection may replace both the code and
// the message.
StoreError EngineError(sqlite3* db) {
    return EngineError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

// For a status not read from a connection, as in Database::replaceWith; the text is then the
// engine's general one for the code.
StoreError EngineError(int code) {
    return EngineError(code, QString::fromUtf8(sqlite3_errstr(code)));
}

// errnum is a saved copy of errno, since the caller's own calls in between could change the
// original. Each cause gets the Reason Engine; only the advice differs.
StoreError FileSystemError(const QString& what, const QString& path, int errnum) {
    QString why;
    switch (errnum) {
    case ENOENT:
        why = QStringLiteral("A fájl vagy a mappája nem létezik.");
        break;
    case EACCES:
    case EPERM:
        why = QStringLiteral("Nincs hozzá jogosultság; ellenőrizze a mappa írási jogát!");
        break;
    case ENOSPC:
    // A used-up disk quota looks like a full disk to the user and has the same remedy.
    case EDQUOT:
        why = QStringLiteral("Betelt a lemez. Szabadítson fel helyet, és próbálja újra!");
        break;
    case EROFS:
        why = QStringLiteral("A lemez csak olvasható.");
        break;
    case EIO:
        why = QStringLiteral("Lemezhiba történt; ellenőrizze a lemezt!");
        break;
    case EEXIST:
        why = QStringLiteral("Már van ilyen nevű fájl.");
        break;
    case ENOTDIR:
    case EISDIR:
        why = QStringLiteral("Az útvonal egy része nem mappa, vagy mappa áll a fájl helyén.");
        break;
    default:
        why = QStringLiteral("A rendszer hibakódja: %1.").arg(errnum);
        break;
    }
    // The three texts go in with one arg() call, so a path that itself contains %3 is not taken
    // for a place to fill.
    return StoreError(Reason::Engine, QStringLiteral("%1: %2\n%3").arg(what, path, why));
}

} // namespace dornave::store
