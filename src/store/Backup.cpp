#include "store/Backup.h"

#include "store/Database.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

StoreError CannotBackUp(const QString& path, const QString& why) {
    return StoreError(StoreError::Reason::Engine,
                      QStringLiteral("A mentés nem hozható létre: %1\n%2").arg(path, why));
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
            throw CannotBackUp(file.fileName(), file.errorString());
    }
    throw CannotBackUp(folder.path(), QStringLiteral("nincs szabad név"));
}

// Renames without ever replacing a file of that name; errno is left set on failure.
bool RenameNoReplace(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link refuses an existing name just as well.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// Puts the checked copy under its final name; the stamp moves on if another copy took the name.
QString PlaceCopy(const QString& temporary, const QDir& folder, const QString& base,
                  const QString& reason, QDateTime& at) {
    for (int attempt = 0; attempt < 1000; ++attempt, at = at.addMSecs(1)) {
        const QString final = folder.filePath(FinalName(base, at, reason));
        if (RenameNoReplace(temporary, final))
            return final;
        if (errno != EEXIST)
            throw CannotBackUp(final, QString::fromLocal8Bit(std::strerror(errno)));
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

// Keeps the newest kBackupsKept whole copies made up to `at`.
void Prune(const QDir& folder, const QString& base, const QDateTime& at) {
    int kept = 0;
    for (const BackupFile& backup : BackupsIn(folder, base)) {
        if (backup.madeAt > at || !HoldsProgramTables(backup.path, false))
            continue;
        if (++kept > kBackupsKept)
            QFile::remove(backup.path);
    }
}

} // namespace

bool HoldsProgramTables(const QString& path, bool thorough) {
    const QString connection = QStringLiteral("kMentesEllenorzes");
    bool whole = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=ro"));
        if (db.open()) {
            QSqlQuery query(db);
            QStringList tables;
            if (query.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = "
                                          "'table'")))
                while (query.next())
                    tables << query.value(0).toString();
            whole = tables.contains(Database::kPasswordTable);
            for (const TableDef& table : Tables())
                whole = whole && tables.contains(QString::fromLatin1(table.name).toLower());
            if (whole && thorough)
                whole = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
                        query.value(0).toString() == QLatin1String("ok");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return whole;
}

QString MakeBackup(const Database& db, const QString& reason, const QDateTime& now) {
    if (db.inTransaction())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Folyamatban lévő módosítás közben nem készülhet mentés."));
    const QString base = BaseName(db.path());
    const QDir folder = BackupFolder(db.path());
    RemoveLeftovers(folder, base);
    const QString part = FileNamePart(reason);
    QDateTime at = now;
    const QString temporary = ReserveTemporary(folder, base, part, at);
    QString final;
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {temporary});
        if (!HoldsProgramTables(temporary, true))
            throw CannotBackUp(temporary, QStringLiteral("a másolat ellenőrzése nem sikerült"));
        final = PlaceCopy(temporary, folder, base, part, at);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    Prune(folder, base, at);
    return final;
}

QList<BackupFile> ListBackups(const QString& dbPath) {
    const QDir folder(QFileInfo(dbPath).absoluteDir().filePath(kFolder));
    if (!folder.exists())
        return {};
    return BackupsIn(folder, BaseName(dbPath));
}

} // namespace dornave::store
