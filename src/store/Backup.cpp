#include "store/Backup.h"

#include "store/Database.h"
#include "store/EngineError.h"
#include "store/RenameNoReplace.h"
#include "store/Schema.h"
#include "store/SqliteStatement.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <sqlite3.h>

namespace dornave::store {

namespace {

const QString kFolder = QStringLiteral("mentes");
const QString kStampFormat = QStringLiteral("yyyyMMdd_HHmmss_zzz");
// A copy being written; the suffix marks the program's own temporary files.
const QString kTemporary = QStringLiteral(".tmp");

// Letters without their accents, digits and '-'; anything else becomes a single '_'.
QString FileNamePart(const QString& reason) {
    QString part;
    for (const QChar c : reason.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const bool plain = c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-'));
        if (plain)
            part += c;
        else if (!part.endsWith(QLatin1Char('_')))
            part += QLatin1Char('_');
    }
    while (part.startsWith(QLatin1Char('_')))
        part.remove(0, 1);
    part = part.left(40);
    while (part.endsWith(QLatin1Char('_')))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("mentes") : part;
}

QString BaseName(const QString& dbPath) {
    return QFileInfo(dbPath).completeBaseName();
}

// <base>_<stamp>_<reason>.db, with the stamp and the reason captured.
QRegularExpression BackupName(const QString& base, const QString& suffix = QString()) {
    return QRegularExpression(
        QStringLiteral("^%1_(\\d{8}_\\d{6}_\\d{3})_(.*)\\.db%2$")
            .arg(QRegularExpression::escape(base), QRegularExpression::escape(suffix)));
}

QString FinalName(const QString& base, const QDateTime& at, const QString& reason) {
    return QStringLiteral("%1_%2_%3.db").arg(base, at.toString(kStampFormat), reason);
}

QDir BackupFolder(const QString& dbPath) {
    QDir dir = QFileInfo(dbPath).absoluteDir();
    if (!dir.exists(kFolder)) {
        if (!dir.mkdir(kFolder))
            throw StoreError(
                StoreError::Reason::Engine,
                QStringLiteral("A mentési mappa nem hozható létre: %1").arg(dir.filePath(kFolder)));
        QFile::setPermissions(dir.filePath(kFolder), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
    }
    dir.cd(kFolder);
    return dir;
}

// Copies of this database that an interrupted backup left under the temporary name.
void RemoveLeftovers(const QDir& folder, const QString& base) {
    const QRegularExpression temporary = BackupName(base, kTemporary);
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (temporary.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

const QString kCannotBackUp = QStringLiteral("A mentés nem hozható létre");
// How long Qt's driver lets the program's own connection wait for another program's write.
constexpr int kBusyTimeoutMs = 5000;

StoreError CannotBackUp(const QString& path, const QString& why) {
    return StoreError(StoreError::Reason::Engine,
                      QStringLiteral("%1: %2\n%3").arg(kCannotBackUp, path, why));
}

// The empty temporary file, owner read/write only, for a stamp whose final name is free; the stamp
// moves on by a millisecond while either name is taken.
QString ReserveTemporary(const QDir& folder, const QString& base, const QString& reason,
                         QDateTime& at) {
    for (int attempt = 0; attempt < 1000; ++attempt, at = at.addMSecs(1)) {
        const QString final = folder.filePath(FinalName(base, at, reason));
        if (QFileInfo(final).exists() || QFileInfo(final).isSymLink())
            continue;
        QFile file(final + kTemporary);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return file.fileName();
        if (!file.exists() && !QFileInfo(file.fileName()).isSymLink())
            throw FileSystemError(kCannotBackUp, file.fileName(), errno);
    }
    throw CannotBackUp(folder.path(), QStringLiteral("nincs szabad név"));
}

// Puts the checked copy under its final name; the stamp moves on if another copy took the name.
QString PlaceCopy(const QString& temporary, const QDir& folder, const QString& base,
                  const QString& reason, QDateTime& at) {
    for (int attempt = 0; attempt < 1000; ++attempt, at = at.addMSecs(1)) {
        const QString final = folder.filePath(FinalName(base, at, reason));
        if (RenameNoReplace(temporary, final))
            return final;
        if (errno != EEXIST)
            throw FileSystemError(kCannotBackUp, final, errno);
    }
    throw CannotBackUp(folder.path(), QStringLiteral("nincs szabad név"));
}

QList<BackupFile> BackupsIn(const QDir& folder, const QString& base) {
    const QRegularExpression own = BackupName(base);
    QList<BackupFile> backups;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = own.match(file.fileName());
        if (!match.hasMatch())
            continue;
        const QDateTime madeAt = QDateTime::fromString(match.captured(1), kStampFormat);
        if (!madeAt.isValid())
            continue;
        QString reason = match.captured(2);
        reason.replace(QLatin1Char('_'), QLatin1Char(' '));
        backups << BackupFile{file.fileName(), file.absoluteFilePath(), madeAt, reason,
                              file.size()};
    }
    std::stable_sort(backups.begin(), backups.end(),
                     [](const BackupFile& a, const BackupFile& b) { return a.madeAt > b.madeAt; });
    return backups;
}

// Copies the database page by page into `target`, an empty file, synced as a commit is.
void CopyPages(sqlite3* source, const QString& target) {
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        if (backup && code == SQLITE_DONE)
            code = sqlite3_backup_finish(backup);
        else if (backup)
            sqlite3_backup_finish(backup);
    }
    sqlite3_close(copy);
    if (code != SQLITE_OK)
        throw EngineError(code);
}

// Holds a read transaction on a connection: no writer can change the file meanwhile.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : db_(db) {
        const int code = sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr,
                                      nullptr, nullptr);
        if (code != SQLITE_OK) {
            const StoreError error = EngineError(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw error;
        }
    }
    ~ReadTransaction() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* db_;
};

// 0, or the errno of a write that failed.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Copies the database file as it stands into `target`, an empty file, in large blocks and synced:
// a page-by-page copy costs a system call per page. The blocks are read through the engine's own
// handle of the file, as a second handle closed would drop the engine's locks on it.
void CopyFile(sqlite3* source, const QString& target) {
    const ReadTransaction reading(source);
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    int code = sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (code == SQLITE_OK)
        code = file && file->pMethods ? file->pMethods->xFileSize(file, &size) : SQLITE_ERROR;
    if (code != SQLITE_OK)
        throw EngineError(code);
    const int out =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0)
        throw FileSystemError(kCannotBackUp, target, errno);
    constexpr sqlite3_int64 kBlock = 1 << 20;
    QByteArray block(static_cast<qsizetype>(kBlock), Qt::Uninitialized);
    int failure = 0;
    for (sqlite3_int64 at = 0; at < size && failure == 0; at += kBlock) {
        const int n = static_cast<int>(std::min(kBlock, size - at));
        code = file->pMethods->xRead(file, block.data(), n, at);
        if (code != SQLITE_OK)
            break;
        failure = WriteAll(out, block.constData(), static_cast<std::size_t>(n));
    }
    if (failure == 0 && code == SQLITE_OK && ::fdatasync(out) != 0)
        failure = errno;
    ::close(out);
    if (code != SQLITE_OK)
        throw EngineError(code);
    if (failure != 0)
        throw FileSystemError(kCannotBackUp, target, failure);
}

// The first column of the first row of `sql` as text; empty when there is none.
std::string FirstText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        if (const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
            text = value;
    sqlite3_finalize(statement);
    return text;
}

// A database in write-ahead-log mode keeps part of its content beside the file: it is copied page
// by page by the engine.
void CopyDatabase(sqlite3* source, const QString& target) {
    if (sqlite3_stricmp(FirstText(source, "PRAGMA journal_mode").c_str(), "wal") == 0)
        CopyPages(source, target);
    else
        CopyFile(source, target);
}

} // namespace

bool HoldsProgramTables(const QString& path, bool thorough) {
    // The engine's own handle, not a named connection of Qt's: pruning runs beside a report run.
    sqlite3* db = nullptr;
    bool whole = false;
    if (sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK) {
        QStringList tables;
        sqlite3_stmt* names = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT lower(name) FROM sqlite_master WHERE type = 'table'", -1,
                               &names, nullptr) == SQLITE_OK)
            while (sqlite3_step(names) == SQLITE_ROW)
                tables << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
        sqlite3_finalize(names);
        whole = tables.contains(Database::kPasswordTable);
        for (const TableDef& table : Tables())
            whole = whole && tables.contains(QString::fromLatin1(table.name).toLower());
        // Every page is read; the rows' CHECK constraints held when they were written and would
        // cost the check many times its reading.
        if (whole && thorough)
            whole = sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr,
                                 nullptr) == SQLITE_OK &&
                    FirstText(db, "PRAGMA quick_check") == "ok";
    }
    sqlite3_close(db);
    return whole;
}

namespace {

// The verified copy of the database at `dbPath`, read through `source`, under its final name.
UnprunedBackup MakeCopy(sqlite3* source, const QString& dbPath, const QString& reason,
                        const QDateTime& now) {
    const QString base = BaseName(dbPath);
    const QDir folder = BackupFolder(dbPath);
    RemoveLeftovers(folder, base);
    const QString part = FileNamePart(reason);
    QDateTime at = now;
    const QString temporary = ReserveTemporary(folder, base, part, at);
    try {
        CopyDatabase(source, temporary);
        if (!HoldsProgramTables(temporary, true))
            throw CannotBackUp(temporary, QStringLiteral("a másolat ellenőrzése nem sikerült"));
        const QString final = PlaceCopy(temporary, folder, base, part, at);
        return {final, at};
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

} // namespace

UnprunedBackup MakeUnprunedBackup(const QString& dbPath, const QString& reason,
                                  const QDateTime& now) {
    sqlite3* own = nullptr;
    const int code =
        sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &own, SQLITE_OPEN_READONLY, nullptr);
    const auto closed = qScopeGuard([own] { sqlite3_close(own); });
    if (code != SQLITE_OK)
        throw EngineError(code);
    sqlite3_busy_timeout(own, kBusyTimeoutMs);
    return MakeCopy(own, dbPath, reason, now);
}

void PruneBackups(const QString& dbPath, const QDateTime& upTo) {
    const QDir folder(QFileInfo(dbPath).absoluteDir().filePath(kFolder));
    int kept = 0;
    for (const BackupFile& backup : BackupsIn(folder, BaseName(dbPath))) {
        if (backup.madeAt > upTo || !HoldsProgramTables(backup.path, false))
            continue;
        if (++kept > kBackupsKept)
            QFile::remove(backup.path);
    }
}

QString MakeBackup(const Database& db, const QString& reason, const QDateTime& now) {
    if (db.inTransaction())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Folyamatban lévő módosítás közben nem készülhet mentés."));
    const UnprunedBackup backup = MakeCopy(SqliteHandle(db.connection()), db.path(), reason, now);
    PruneBackups(db.path(), backup.madeAt);
    return backup.path;
}

QList<BackupFile> ListBackups(const QString& dbPath) {
    const QDir folder(QFileInfo(dbPath).absoluteDir().filePath(kFolder));
    if (!folder.exists())
        return {};
    return BackupsIn(folder, BaseName(dbPath));
}

} // namespace dornave::store
