/*
 * Opens, creates and closes one SQLite file through a named Qt connection and runs SQL on it.
 * Opening goes through connectChecking(), which connects, reads the stored hash and hands the
 * comparison to a PendingPassword; open() requires the verdict at once, openCheckingAside() leaves
 * that to the caller. connect() sets open_ and close() clears it, and prepare(), through which
 * exec() and scalar() also go, refuses to work without it. A failed open or create closes the
 * connection again.
 */
#include "store/Database.h"

#include "store/EngineError.h"
#include "store/PasswordHash.h"
#include "store/ReferenceData.h"
#include "store/Rows.h"
#include "store/Schema.h"
#include "store/SqliteStatement.h"
#include "store/StoreError.h"
#include "store/TextFunctions.h"
#include "store/Transaction.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include <atomic>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>

namespace dornave::store {

namespace {

// A valid date is bound as text such as 2023-01-31, whose text order is also date order; an
// invalid one becomes an invalid QVariant, bound as NULL. Other types pass unchanged.
QVariant Stored(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    return v;
}

} // namespace

Database::Database(QString connectionName) : name_(std::move(connectionName)) {
}

Database::~Database() {
    close();
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(name_, false);
}

void Database::connect(const QString& path, Access access) {
    close();
    // close() has just removed this object's own connection, so a name still registered has
    // another user, whose connection addDatabase would replace.
    if (QSqlDatabase::contains(name_))
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("A(z) %1 kapcsolat már használatban van.").arg(name_));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        // Makes the engine read the name as a URI, without which the mode parameter would count as
        // part of the file name. The full encoding turns a ? or # in the path into %3F or %23, so
        // that neither ends the path early.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // Never mode=rwc: a file that vanished in the meantime is not silently created empty.
        db.setDatabaseName(
            QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) +
            (access == Access::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
        if (!db.open()) {
            // The error is copied and the handle emptied first, because removeDatabase needs a
            // connection that no QSqlDatabase refers to any more.
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            const StoreError engine = EngineError(error);
            throw StoreError(engine.reason(),
                             QStringLiteral("Az adatbázis nem nyitható meg: %1\n%2")
                                 .arg(absolute, engine.message()));
        }
    }
    // Set before the settings run: exec() refuses a database that is not open, and close() in the
    // handler below would do nothing.
    open_ = true;
    path_ = absolute;
    try {
        // Per-connection settings; a file that is not an SQLite database fails here.
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Views and CHECKs of a file from elsewhere may call only harmless functions.
        exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        RegisterTextFunctions(connection());
    } catch (const StoreError& e) {
        close();
        // A locked or unreadable file is said to be so, not to be something else.
        if (e.reason() == StoreError::Reason::NotADatabase)
            throw StoreError(
                e.reason(),
                QStringLiteral("Az állomány nem adatbázis: %1\n%2").arg(absolute, e.message()));
        throw StoreError(
            e.reason(),
            QStringLiteral("Az adatbázis nem nyitható meg: %1\n%2").arg(absolute, e.message()));
    }
}

void Database::open(const QString& path, const QString& password, Access access) {
    // Checked on this thread: there is nothing to do beside it.
    PendingPassword check = connectChecking(path, password, access, std::launch::deferred);
    try {
        check.require();
    } catch (...) {
        close();
        throw;
    }
}

QString Database::nameBeside() {
    static std::atomic<int> given{0};
    return QStringLiteral("kStat_beside_%1").arg(++given);
}

void Database::openBeside(const Database& opened, Access access) {
    if (!opened.isOpen())
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("Az adatbázis nincs megnyitva."));
    // The password is not checked here, so the caller must pass a database whose check is over. Qt
    // ties a connection to the thread that created it, hence a new one instead of sharing that of
    // `opened`.
    connect(opened.path(), access);
}

PendingPassword Database::openCheckingAside(const QString& path, const QString& password,
                                            Access access) {
    return connectChecking(path, password, access, std::launch::async);
}

PendingPassword Database::connectChecking(const QString& path, const QString& password,
                                          Access access, std::launch checking) {
    close();
    if (!QFileInfo::exists(path))
        throw StoreError(StoreError::Reason::Missing,
                         QStringLiteral("Az adatbázis nem található: %1")
                             .arg(QFileInfo(path).absoluteFilePath()));
    connect(path, access);
    try {
        // storedHash() is an argument and so runs here, on the connection's own thread; the check
        // gets only copies of the hash and the password. With std::launch::async, destroying the
        // returned object without require() still waits for the comparison to end.
        return PendingPassword(std::async(checking, VerifyPassword, storedHash(), password));
    } catch (...) {
        close();
        throw;
    }
}

QString Database::storedHash() const {
    QVariant hash;
    // A missing table, an empty one and a NULL hash all end in the refusal below. Asking for the
    // table first keeps an unrelated SQLite file from being reported as a damaged one.
    if (hasTable(kPasswordTable))
        hash = scalar(QStringLiteral("SELECT hash FROM %1").arg(kPasswordTable));
    if (!hash.isValid() || hash.isNull())
        throw StoreError(StoreError::Reason::NotADatabase,
                         QStringLiteral("Az állomány nem DORNAVE adatbázis: %1").arg(path_));
    return hash.toString();
}

bool PendingPassword::decided() const {
    // The zero wait only asks for the state. A deferred check answers "deferred", not "ready", so
    // it counts as undecided until require() has run it.
    return matched_ || failure_ ||
           matches_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PendingPassword::require() {
    // A future gives its result only once, so the verdict or the exception is kept and later calls
    // repeat it: a mismatch throws each time, a match returns at once.
    if (!matched_ && !failure_) {
        try {
            matched_ = matches_.get();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    if (failure_)
        std::rethrow_exception(failure_);
    if (!*matched_)
        throw StoreError(StoreError::Reason::WrongPassword,
                         QStringLiteral("Az adatbázis jelszava nem egyezik a beállított "
                                        "jelszóval! Az adatbázis nem nyílt meg."));
}

void Database::create(const QString& path, const QString& password) {
    close();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto exists = [&absolute] {
        return StoreError(StoreError::Reason::Exists,
                          QStringLiteral("Az adatbázis már létezik: %1").arg(absolute));
    };
    if (QFileInfo::exists(absolute))
        throw exists();
    const QString hash = HashPassword(password);
    QFile file(absolute);
    // NewOnly makes the creation itself fail for a file that appeared after the check above. The
    // file has to be made here because connect() opens with mode=rw; the engine takes an empty
    // file as an empty database.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // Saved at once, since the next calls may overwrite errno.
        const int errnum = errno;
        if (QFileInfo::exists(absolute))
            throw exists();
        throw FileSystemError(QStringLiteral("Az adatbázis nem hozható létre"), absolute, errnum);
    }
    file.close();
    try {
        connect(absolute, Access::ReadWrite);
        // Before the first table: a quarter is read, journaled and copied in a quarter of the
        // system calls of the engine's default 4 KiB pages.
        exec(QStringLiteral("PRAGMA page_size = 16384"));
        Transaction transaction(*this);
        for (const TableDef& table : Tables())
            exec(CreateTableSql(table));
        for (const UniqueKey& key : UniqueKeys())
            exec(CreateUniqueKeySql(key));
        for (const LookupIndex& index : LookupIndexes())
            exec(CreateLookupIndexSql(index));
        for (const QString& view : CreateViewStatements())
            exec(view);
        FillReferenceTables(*this);
        exec(QStringLiteral("CREATE TABLE %1 (hash TEXT NOT NULL)").arg(kPasswordTable));
        exec(QStringLiteral("INSERT INTO %1 (hash) VALUES (?)").arg(kPasswordTable), {hash});
        transaction.commit();
    } catch (...) {
        // Both refusals of an existing file are thrown before the try, so the file removed here is
        // one this call made. It is closed first because some platforms do not delete an open
        // file.
        close();
        QFile::remove(absolute);
        throw;
    }
}

void Database::close() {
    if (!QSqlDatabase::contains(name_) || !open_)
        return;
    {
        // The inner block ends this handle's life before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
    depth_ = 0;
    path_.clear();
}

void Database::replaceWith(const Database& source) {
    if (inTransaction())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Folyamatban lévő módosítás közben az adatbázis nem "
                                        "cserélhető."));
    sqlite3* target = open_ ? SqliteHandle(connection()) : nullptr;
    sqlite3* from = source.open_ ? SqliteHandle(source.connection()) : nullptr;
    if (!target || !from)
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("Adatbázis hiba: nincs megnyitott adatbázis."));
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", from, "main");
    if (!copy)
        throw EngineError(target);
    const int status = sqlite3_backup_step(copy, -1); // every page in one step: one transaction
    // Releases the copy on success and failure alike, so it comes before the check. Only
    // SQLITE_DONE means that the whole content was copied; a busy or locked database ends in the
    // throw.
    sqlite3_backup_finish(copy);
    if (status != SQLITE_DONE)
        throw EngineError(status);
}

QSqlQuery Database::prepare(const QString& sql) const {
    if (!open_)
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("Adatbázis hiba: nincs megnyitott adatbázis."));
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw EngineError(query.lastError());
    return query;
}

void Database::run(QSqlQuery& prepared, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        prepared.bindValue(i, Stored(values[i]));
    if (!prepared.exec())
        throw EngineError(prepared.lastError());
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& values) const {
    QSqlQuery query = prepare(sql);
    run(query, values);
    return query;
}

QVariant Database::scalar(const QString& sql, const QVariantList& values) const {
    QSqlQuery query = exec(sql, values);
    return NextRow(query) ? query.value(0) : QVariant();
}

void Database::checkWritable() const {
    // Outside the try, since a failed BEGIN leaves nothing to roll back. These plain statements
    // bypass Transaction and leave depth_ alone; the engine refuses a BEGIN inside a transaction.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        exec(QStringLiteral("UPDATE %1 SET hash = hash").arg(kPasswordTable));
    } catch (...) {
        try {
            exec(QStringLiteral("ROLLBACK"));
        } catch (const StoreError&) {
            // The engine ended the transaction itself; the first failure is the one to tell.
        }
        throw;
    }
    exec(QStringLiteral("ROLLBACK"));
}

bool Database::hasTable(const QString& table) const {
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = ? COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

QStringList Database::columnsOf(const QString& table) const {
    QStringList names;
    QSqlQuery query = exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (NextRow(query))
        names << query.value(0).toString();
    return names;
}

} // namespace dornave::store
