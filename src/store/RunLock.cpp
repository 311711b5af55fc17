/*
 * Holds a flock on a file beside the database for as long as the object lives. The file itself
 * stays behind after the run: if it were deleted, a later run could lock a new file under the same
 * name while an older lock still held.
 */
#include "store/RunLock.h"

#include "store/Database.h"
#include "store/EngineError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dornave::store {

RunLock::RunLock(const Database& db) {
    const QString path = db.path() + QStringLiteral(".lock");
    // Never through a link planted under the name.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                 0600);
    if (fd_ < 0)
        throw FileSystemError(QStringLiteral("Az adatbázis nem zárolható"), path, errno);
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first because close may change errno. The close is needed here, as the destructor does
    // not run when a constructor throws.
    const int errnum = errno;
    ::close(fd_);
    if (errnum != EWOULDBLOCK)
        throw FileSystemError(QStringLiteral("Az adatbázis nem zárolható"), path, errnum);
    throw StoreError(StoreError::Reason::Busy,
                     QStringLiteral("Az adatbázison most egy másik jelentéskészítés vagy "
                                    "adatátvétel fut. Várja meg, amíg befejeződik, és indítsa "
                                    "újra!"));
}

RunLock::~RunLock() {
    ::close(fd_); // drops the lock
}

} // namespace dornave::store
