/*
 * Hashes and checks the password setting with libsodium; both directions encode the password as
 * UTF-8, so equal texts give equal bytes.
 */
#include "store/PasswordHash.h"

#include "store/StoreError.h"

#include <sodium.h>

namespace dornave::store {

namespace {
void InitSodium() {
    // Repeated calls are allowed: sodium_init returns 1 when already initialised, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("A titkosító könyvtár nem indítható el."));
}
} // namespace

QString HashPassword(const QString& password) {
    InitSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so two hashes of one password differ; compare through
    // VerifyPassword, not as strings.
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("Nincs elég memória a jelszó feldolgozásához."));
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& hash, const QString& password) {
    InitSodium();
    const QByteArray h = hash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // Salt and cost limits are read from the hash string itself; a malformed hash gives false,
    // like a wrong password.
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

} // namespace dornave::store
