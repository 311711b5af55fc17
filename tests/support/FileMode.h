#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace dornave::testing {

// The permission bits of a file as stored, a link's own when it is one; -1 when it is missing.
inline int FileMode(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Runs `body` with the umask at 0, the most open one, and puts the old one back.
template <typename Body> void WithOpenUmask(Body body) {
    const mode_t before = ::umask(0);
    body();
    ::umask(before);
}

} // namespace dornave::testing
