#pragma once

#include <QString>

namespace dornave::store {

// Where the database is and which password setting opens it: `dornave.ini` in the working
// directory, section [adatbazis], keys `utvonal` and `jelszo`; the environment variable
// DORNAVE_DB_PASSWORD overrides the password. The password is never written anywhere.
struct StoreSettings {
    static inline const QString kDefaultPath = QStringLiteral("stat7.db");
    static inline const QString kDefaultPassword = QStringLiteral("pelmor");

    QString dbPath = kDefaultPath;
    QString password = kDefaultPassword;

    // Reads `dornave.ini` of `directory` (the working directory when empty). A missing file or
    // key leaves the default. A relative database path is taken relative to `directory`.
    static StoreSettings Load(const QString& directory = QString());
};

} // namespace dornave::store
