#include "store/Backup.h"

#include "store/Database.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace dornave::store {

namespace {

const QString kFolder = QStringLiteral("mentes");
const QString kStampFormat = QStringLiteral("yyyyMMdd_HHmmss_zzz");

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

// Creates the empty target file, owner read/write only; the stamp moves on by a millisecond
// while a file of that name exists.
QString ReserveFile(const QDir& folder, const QString& base, const QString& reason, QDateTime at) {
    for (int attempt = 0; attempt < 1000; ++attempt, at = at.addMSecs(1)) {
        const QString path = folder.filePath(
            QStringLiteral("%1_%2_%3.db").arg(base, at.toString(kStampFormat), reason));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return path;
        if (!file.exists())
            throw StoreError(
                StoreError::Reason::Engine,
                QStringLiteral("A mentés nem hozható létre: %1\n%2").arg(path, file.errorString()));
    }
    throw StoreError(StoreError::Reason::Engine,
                     QStringLiteral("A mentés nem hozható létre: %1").arg(folder.path()));
}

void Rotate(const QDir& folder, const QString& base) {
    const QRegularExpression own(
        QStringLiteral("^%1_\\d{8}_\\d{6}_\\d{3}_.*\\.db$").arg(QRegularExpression::escape(base)));
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files))
        if (own.match(name).hasMatch())
            copies << name;
    // The stamp follows the fixed prefix, so name order is age order.
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (qsizetype i = kBackupsKept; i < copies.size(); ++i)
        QFile::remove(folder.filePath(copies[i]));
}

} // namespace

QString MakeBackup(const Database& db, const QString& reason, const QDateTime& now) {
    if (db.inTransaction())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Folyamatban lévő módosítás közben nem készülhet mentés."));
    const QString base = QFileInfo(db.path()).completeBaseName();
    const QDir folder = BackupFolder(db.path());
    const QString path = ReserveFile(folder, base, FileNamePart(reason), now);
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {path});
    } catch (...) {
        QFile::remove(path);
        throw;
    }
    Rotate(folder, base);
    return path;
}

} // namespace dornave::store
