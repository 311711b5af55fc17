#pragma once

#include <QString>

namespace dornave::store {

// Renames `from` to `to` without ever replacing what stands under `to`, a symbolic link (a
// dangling one too) included; errno is left set on failure (EEXIST: the name is taken).
bool RenameNoReplace(const QString& from, const QString& to);

} // namespace dornave::store
