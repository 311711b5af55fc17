#include "files/ReportFileWriter.h"

#include "domain/report/ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <variant>

namespace dornave::files {

namespace {

using domain::report::kRecordEnd;
using domain::report::ReportRecord;

constexpr const char* kCodec = "windows-1250";

// Control characters would break the line structure that the fund reads.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

bool Writable(char32_t c) {
    if (IsControl(c))
        return false;
    QStringEncoder encoder(kCodec);
    const QByteArray bytes = encoder.encode(QString::fromUcs4(&c, 1)); // encodes on conversion
    return !bytes.isEmpty() && !encoder.hasError();
}

// Names the record, the field and the first character that cannot be written.
FileError Refusal(const ReportRecord& record, const QString& text) {
    const auto chars = text.toUcs4();
    qsizetype at = 0;
    while (at < chars.size() && Writable(static_cast<char32_t>(chars[at])))
        ++at;
    const char32_t c = at < chars.size() ? static_cast<char32_t>(chars[at]) : U'?';
    const QString shown = IsControl(c) ? QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar('0'))
                                       : QString::fromUcs4(&c, 1);
    return {FileError::Code::Unmappable,
            QStringLiteral("NEM ÍRHATÓ KARAKTER A JELENTÉSBEN! %1 tétel, %2 mező: „%3”.")
                .arg(QString::fromStdString(record.record),
                     QString::fromUtf8(record.FieldAt(static_cast<std::size_t>(at))), shown)};
}

std::variant<QByteArray, FileError> Encode(const std::vector<ReportRecord>& records) {
    QByteArray out;
    for (const ReportRecord& record : records) {
        // One encoder per record, so that a refusal is laid at the right record.
        QStringEncoder encoder(kCodec);
        if (!encoder.isValid())
            return FileError{FileError::Code::Unmappable, kEncodingMissing.toString()};
        const QString text = QString::fromStdString(record.text);
        const QByteArray bytes = encoder.encode(text);
        const bool control = std::any_of(bytes.begin(), bytes.end(), [](char b) {
            return IsControl(static_cast<unsigned char>(b));
        });
        if (encoder.hasError() || control)
            return Refusal(record, text);
        out += bytes;
        out.append(kRecordEnd.data(), static_cast<qsizetype>(kRecordEnd.size()));
    }
    return out;
}

// Record count, record lengths and CR LF after each record, nothing else.
bool MatchesRecords(const QByteArray& bytes, const std::vector<ReportRecord>& records) {
    qsizetype at = 0;
    for (const ReportRecord& record : records) {
        const qsizetype length = record.layout->length;
        if (at + length + 2 > bytes.size())
            return false;
        const QByteArray line = bytes.mid(at, length);
        if (line.contains('\r') || line.contains('\n'))
            return false;
        if (bytes[at + length] != '\r' || bytes[at + length + 1] != '\n')
            return false;
        at += length + 2;
    }
    return at == bytes.size();
}

// The temporary files of the atomic save that a killed run left in `folder`: a report file's name
// followed by '.' and six letters or digits ("ES22091_0001834215.TXT.NSXxNk").
void RemoveSaveLeftovers(const QString& folder) {
    static const QRegularExpression leftover(
        QStringLiteral("^(ES\\d{5}|(ZW|TW|CW|GW)\\d{4})_\\d{10}\\.(TXT|txt)\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (leftover.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

bool SaveAtomically(const QString& path, const QByteArray& bytes) {
    RemoveSaveLeftovers(QFileInfo(path).absolutePath());
    // An uncommitted QSaveFile removes its temporary file and leaves `path` as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString ReportFilePath(const QString& destinationRoot, const std::string& fileName) {
    return QDir(destinationRoot).filePath(QString::fromStdString(fileName));
}

QString MentFolder(const QString& workingDir) {
    return QDir(workingDir).filePath(QStringLiteral("ment"));
}

QString MentCopyPath(const QString& workingDir, const QString& reportFile) {
    return QDir(MentFolder(workingDir)).filePath(QFileInfo(reportFile).fileName());
}

bool EnsureMentFolder(const QString& workingDir) {
    return QDir(workingDir).mkpath(QStringLiteral("ment"));
}

std::optional<FileError> WriteReportFile(const QString& path,
                                         const std::vector<ReportRecord>& records, bool overwrite) {
    if (!overwrite && QFileInfo::exists(path))
        return FileError{FileError::Code::Exists, kFileExists.toString()};
    const auto encoded = Encode(records);
    if (const auto* error = std::get_if<FileError>(&encoded))
        return *error;
    if (!SaveAtomically(path, std::get<QByteArray>(encoded)))
        return FileError{FileError::Code::CreateFailed, kFileCreateFailed.toString()};
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || !MatchesRecords(written.readAll(), records)) {
        written.close();
        QFile::remove(path);
        return FileError{FileError::Code::CheckFailed, kFileCheckFailed.toString()};
    }
    return std::nullopt;
}

bool CopyToMent(const QString& reportFile, const QString& workingDir) {
    QFile source(reportFile);
    if (!EnsureMentFolder(workingDir) || !source.open(QIODevice::ReadOnly))
        return false;
    return SaveAtomically(MentCopyPath(workingDir, reportFile), source.readAll());
}

} // namespace dornave::files
