#include "files/PrivateFile.h"

#include "store/RenameNoReplace.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dornave::files {

bool NameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

namespace {

// The temporary files of this process's PrivateFiles, by absolute path: a run's quarterly files
// are written while other files are made beside them, on more than one thread. A temporary file
// is made and listed here under the lock that the removal of leftovers holds.
std::mutex liveMutex;
std::set<QString> live;

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

void RemoveLeftovers(const QString& folder,
                     const std::function<bool(const QString& name)>& isLeftover) {
    const QDir dir(folder);
    const std::lock_guard lock(liveMutex);
    for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (isLeftover(name) && live.count(Absolute(dir.filePath(name))) == 0)
            QFile::remove(dir.filePath(name));
}

PrivateFile::PrivateFile(QString path) : path_(std::move(path)) {
}

PrivateFile::~PrivateFile() {
    discard();
}

bool PrivateFile::open() {
    discard();
    QByteArray name = QFile::encodeName(path_) + ".XXXXXX";
    int fd = -1;
    {
        const std::lock_guard lock(liveMutex);
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        temporary_ = QFile::decodeName(name);
        live.insert(Absolute(temporary_));
    }
    // mkostemp's 0600 is still narrowed by the umask; the owner must keep both.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
        !file_.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool PrivateFile::commit(Replace replace) {
    if (!file_.isOpen())
        return false;
    const bool written = file_.flush() && ::fdatasync(file_.handle()) == 0;
    file_.close();
    const QByteArray from = QFile::encodeName(temporary_);
    const QByteArray to = QFile::encodeName(path_);
    const bool placed =
        written && (replace == Replace::Existing ? ::rename(from.constData(), to.constData()) == 0
                                                 : store::RenameNoReplace(temporary_, path_));
    if (!placed) {
        discard();
        return false;
    }
    forget();
    return true;
}

void PrivateFile::discard() {
    file_.close();
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    forget();
}

void PrivateFile::forget() {
    if (temporary_.isEmpty())
        return;
    const std::lock_guard lock(liveMutex);
    live.erase(Absolute(temporary_));
    temporary_.clear();
}

} // namespace dornave::files
