#pragma once

#include "store/CopyByPosition.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace dornave::store {

// A database of an earlier program chosen for a take-over, opened read-only: a Jet 4.0 file of
// the Windows programs (stat6b.mdb, stat7.mdb) or a file in this system's own SQLite form, read
// on the connection kold_stat. Every failure is a StoreError.
class OlderDatabase {
public:
    virtual ~OlderDatabase() = default;

    // Opens the file by its content; the password setting must open it, as it opens the main
    // database. Missing for a file that is not there, WrongPassword, NotADatabase for anything
    // that is neither kind of database.
    static std::unique_ptr<OlderDatabase> Open(const QString& path, const QString& password);

    virtual QString path() const = 0; // absolute
    // The ordinary tables in stored order: no engine tables, no password hash.
    virtual QStringList tables() const = 0;
    // Table names compare case-insensitively, as both engines match them.
    virtual bool hasTable(const QString& table) const = 0;
    virtual QStringList columnsOf(const QString& table) const = 0; // physical order
    virtual int rowCount(const QString& table) const = 0;
    // The table's rows in stored order, for a copy by position.
    virtual std::unique_ptr<RowSource> rows(const QString& table) const = 0;
};

} // namespace dornave::store
