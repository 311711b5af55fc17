#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

namespace dornave::files {

// Whether a name is taken: by a file, a folder or a symbolic link, a dangling one too.
bool NameTaken(const QString& path);

// Removes the files of `folder` whose names `isLeftover` takes for the temporary files of a killed
// run, but none of a PrivateFile of this process still being written, whatever its name and thread.
void RemoveLeftovers(const QString& folder,
                     const std::function<bool(const QString& name)>& isLeftover);

// A file that holds personal data, written whole or not at all: its bytes go to a temporary file
// beside the final name ("<name>.XXXXXX", readable and writable by its owner only whatever the
// umask), which commit() renames into place. Nothing is ever written through a symbolic link: a
// link under the final name is replaced itself, never its target. A file not committed leaves no
// trace and the final name as it was.
class PrivateFile {
public:
    enum class Replace {
        Never,    // an existing name (a link too) is refused
        Existing, // an existing file or link is replaced
    };

    explicit PrivateFile(QString path);
    ~PrivateFile();
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    // Creates the temporary file; false when the folder does not let it be created.
    bool open();
    // The temporary file, open for reading and writing.
    QFile& device() { return file_; }
    // Flushes the content to the disk and puts it under the final name. False when that fails,
    // or with Replace::Never when the name is taken; the temporary file is then gone.
    bool commit(Replace replace);

private:
    void discard();
    void forget(); // the temporary file is gone or placed

    QString path_;
    QString temporary_;
    QFile file_;
};

} // namespace dornave::files
