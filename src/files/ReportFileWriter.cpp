#include "files/ReportFileWriter.h"

#include "domain/report/ReportFiles.h"
#include "files/PrivateFile.h"
#include "files/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <variant>
#include <vector>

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

// A record in Qt's codec, which names the character that cannot be written.
std::variant<QByteArray, FileError> EncodeWithCodec(const ReportRecord& record) {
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
    return bytes;
}

// A file is written and read back in blocks of this size.
constexpr qsizetype kBlock = 1 << 20;

// The temporary files of a PrivateFile that a killed run left in `folder`: a report file's name
// followed by '.' and six letters or digits ("ES22091_0001834215.TXT.NSXxNk"), not being written.
void RemoveSaveLeftovers(const QString& folder) {
    // Not shared between threads: a copy in `ment` runs beside the next file's writing.
    const QRegularExpression leftover(
        QStringLiteral("^(ES\\d{5}|(ZW|TW|CW|GW)\\d{4})_\\d{10}\\.(TXT|txt)\\.[A-Za-z0-9]{6}$"));
    RemoveLeftovers(folder, [&](const QString& name) { return leftover.match(name).hasMatch(); });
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

ReportFileWriter::ReportFileWriter(const QString& path, bool overwrite)
    : path_(path), overwrite_(overwrite), file_(path) {
    if (!overwrite && NameTaken(path)) {
        refused_ = FileError{FileError::Code::Exists, kFileExists.toString()};
        return;
    }
    RemoveSaveLeftovers(QFileInfo(path).absolutePath());
    writeFailed_ = !file_.open();
    block_.reserve(kBlock + 1024);
}

void ReportFileWriter::append(const ReportRecord& record) {
    if (refused_)
        return;
    if (!AppendWindows1250(record.text, block_)) {
        auto encoded = EncodeWithCodec(record);
        if (auto* error = std::get_if<FileError>(&encoded)) {
            refused_ = std::move(*error);
            return;
        }
        block_ += std::get<QByteArray>(encoded);
    }
    block_.append(kRecordEnd.data(), static_cast<qsizetype>(kRecordEnd.size()));
    if (lengths_.empty() || lengths_.back().first != record.layout->length)
        lengths_.emplace_back(record.layout->length, 0);
    ++lengths_.back().second;
    if (block_.size() >= kBlock)
        writeBlock();
}

void ReportFileWriter::writeBlock() {
    // After a failed write the records are still encoded: a record that cannot be written is the
    // answer before the failure.
    if (!writeFailed_)
        writeFailed_ = file_.device().write(block_) != block_.size();
    block_.resize(0); // keeps its storage for the next block
}

// Record count, record lengths and CR LF after each record, nothing else.
bool ReportFileWriter::readBackMatches() {
    QFile& file = file_.device();
    if (!file.flush() || !file.seek(0))
        return false;
    std::vector<char> buffer;
    std::size_t begin = 0; // the next byte to check
    std::size_t end = 0;   // the end of the bytes read
    // Makes the next `n` bytes of the file readable from `begin`; false at its end.
    const auto have = [&](std::size_t n) {
        if (end - begin >= n)
            return true;
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        buffer.resize(std::max(buffer.size(), n + static_cast<std::size_t>(kBlock)));
        while (end < n) {
            const qint64 read = file.read(buffer.data() + end, qint64(buffer.size() - end));
            if (read <= 0)
                return false;
            end += static_cast<std::size_t>(read);
        }
        return true;
    };
    for (const auto& [length, count] : lengths_) {
        const auto size = static_cast<std::size_t>(length);
        for (qint64 i = 0; i < count; ++i) {
            if (!have(size + 2))
                return false;
            const char* line = buffer.data() + begin;
            if (std::memchr(line, '\r', size) || std::memchr(line, '\n', size) ||
                line[size] != '\r' || line[size + 1] != '\n')
                return false;
            begin += size + 2;
        }
    }
    return !have(1);
}

std::optional<FileError> ReportFileWriter::finish(const std::function<void()>& beforePlacing) {
    if (refused_)
        return refused_;
    writeBlock();
    if (writeFailed_)
        return FileError{FileError::Code::CreateFailed, kFileCreateFailed.toString()};
    // Checked before it takes the final name, so that a faulty file never stands there.
    if (!readBackMatches())
        return FileError{FileError::Code::CheckFailed, kFileCheckFailed.toString()};
    if (beforePlacing)
        beforePlacing();
    if (!file_.commit(overwrite_ ? PrivateFile::Replace::Existing : PrivateFile::Replace::Never)) {
        if (!overwrite_ && NameTaken(path_))
            return FileError{FileError::Code::Exists, kFileExists.toString()};
        return FileError{FileError::Code::CreateFailed, kFileCreateFailed.toString()};
    }
    return std::nullopt;
}

std::optional<FileError> WriteReportFile(const QString& path,
                                         const std::vector<ReportRecord>& records, bool overwrite,
                                         const std::function<void()>& beforePlacing) {
    ReportFileWriter writer(path, overwrite);
    for (const ReportRecord& record : records)
        writer.append(record);
    return writer.finish(beforePlacing);
}

bool CopyToMent(const QString& reportFile, const QString& workingDir) {
    QFile source(reportFile);
    if (!EnsureMentFolder(workingDir) || !source.open(QIODevice::ReadOnly))
        return false;
    RemoveSaveLeftovers(MentFolder(workingDir));
    PrivateFile copy(MentCopyPath(workingDir, reportFile));
    if (!copy.open())
        return false;
    std::vector<char> block(static_cast<std::size_t>(kBlock));
    while (!source.atEnd()) {
        const qint64 read = source.read(block.data(), kBlock);
        if (read <= 0 || copy.device().write(block.data(), read) != read)
            return false;
    }
    return copy.commit(PrivateFile::Replace::Existing);
}

void MentCopies::copy(const QString& reportFile) {
    wait();
    pending_ = std::async(std::launch::async, CopyToMent, reportFile, workingDir_);
}

void MentCopies::wait() {
    if (pending_.valid())
        pending_.get();
}

} // namespace dornave::files
