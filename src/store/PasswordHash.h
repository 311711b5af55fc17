#pragma once

#include <QString>

namespace dornave::store {

// Argon2id hash of the database password setting, in libsodium's self-describing string form.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& hash, const QString& password);

} // namespace dornave::store
