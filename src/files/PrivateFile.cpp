#include "files/PrivateFile.h"

#include "store/RenameNoReplace.h"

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

// The temporary files of this process's PrivateFiles, by absolute path: a run's first quarterly
// file is written while other files are made beside it, on more than one thread.
std::mutex liveMutex;
std::set<QString> live;

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

bool BeingWritten(const QString& path) {
    const std::lock_guard lock(liveMutex);
    return live.count(Absolute(path)) > 0;
}

PrivateFile::PrivateFile(QString path) : path_(std::move(path)) {
}

PrivateFile::~PrivateFile() {
    discard();
}

bool PrivateFile::open() {
    discard();
    QByteArray name = QFile::encodeName(path_) + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    temporary_ = QFile::decodeName(name);
    {
        const std::lock_guard lock(liveMutex);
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
