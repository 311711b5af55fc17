#pragma once

#include "domain/report/Renderer.h"
#include "files/PrivateFile.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace dornave::files {

inline constexpr QStringView kFileExists = u"A FÁJL MÁR LÉTEZIK!";
inline constexpr QStringView kFileCreateFailed = u"HIBA A FÁJL KÉSZÍTÉSEKOR!";
inline constexpr QStringView kFileCheckFailed = u"HIBA A FÁJL ELLENŐRZÉSEKOR!";
inline constexpr QStringView kEncodingMissing = u"A Windows-1250 kódolás nem érhető el!";

struct FileError {
    enum class Code {
        Exists,       // the name is taken (a link too) and overwriting was not asked
        CreateFailed, // the file could not be written; an older file is left as it was
        Unmappable,   // a character has no Windows-1250 code; nothing was written
        CheckFailed,  // the file read back is not the records written; nothing was written
    };
    Code code;
    QString message;
};

// The destination root (a drive root or a folder) joined with a report file name.
QString ReportFilePath(const QString& destinationRoot, const std::string& fileName);

// The folder `ment` of the working directory, and the name of a report file's copy in it.
QString MentFolder(const QString& workingDir);
QString MentCopyPath(const QString& workingDir, const QString& reportFile);

// Creates `ment` in the working directory when it is missing; false when it cannot be created.
bool EnsureMentFolder(const QString& workingDir);

// Writes one report file record by record, in blocks, so that a file of any size takes little
// memory: Windows-1250 text, CR LF after each record, as a PrivateFile at `path`, read back and
// its record count, record lengths and line ends checked before it takes its name. A taken name
// (a link too) is replaced only when `overwrite` is set, a link itself and never its target.
// Nothing is written under the name until finish() succeeds.
class ReportFileWriter {
public:
    ReportFileWriter(const QString& path, bool overwrite);

    // A record that cannot be written is the refusal that finish() gives; the records after it
    // are not looked at.
    void append(const domain::report::ReportRecord& record);
    // The first of: the name taken, a record that cannot be written, a failed write, a failed
    // check. `beforePlacing`, when given, runs once the file is complete and checked, just before
    // it takes its name; an exception from it leaves no file and passes through.
    std::optional<FileError> finish(const std::function<void()>& beforePlacing = {});

private:
    void writeBlock();
    bool readBackMatches();

    QString path_;
    bool overwrite_;
    std::optional<FileError> refused_;
    PrivateFile file_;
    bool writeFailed_ = false;
    QByteArray block_;
    std::vector<std::pair<int, qint64>> lengths_; // record length and how many in a row have it
};

// Writes the records with one ReportFileWriter.
std::optional<FileError> WriteReportFile(const QString& path,
                                         const std::vector<domain::report::ReportRecord>& records,
                                         bool overwrite,
                                         const std::function<void()>& beforePlacing = {});

// Copies a written report file into `ment` (created when missing) as a PrivateFile, replacing an
// older copy.
bool CopyToMent(const QString& reportFile, const QString& workingDir);

// The copies of a run's files in `ment`, made beside the run one at a time and in order: a large
// file's copy takes the time of the next file's making. A copy that cannot be made stays silent.
class MentCopies {
public:
    explicit MentCopies(QString workingDir) : workingDir_(std::move(workingDir)) {}
    ~MentCopies() { wait(); }
    MentCopies(const MentCopies&) = delete;
    MentCopies& operator=(const MentCopies&) = delete;

    void copy(const QString& reportFile);
    // Until every copy asked for is made.
    void wait();

private:
    QString workingDir_;
    std::future<bool> pending_;
};

} // namespace dornave::files
