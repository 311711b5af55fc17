#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <future>
#include <optional>

namespace dornave::store {

// The password check of a database opened with Database::openCheckingAside, running beside the
// caller's reading.
class PendingPassword {
public:
    explicit PendingPassword(std::future<bool> matches) : matches_(std::move(matches)) {}
    // Whether the check has come to its verdict.
    bool decided() const;
    // Waits for the verdict; StoreError (WrongPassword) when the password does not match.
    void require();

private:
    std::future<bool> matches_;
    std::optional<bool> matched_;
    std::exception_ptr failure_; // the check itself could not run
};

// The one named connection to a database file of the system. Opening checks the password setting
// against the hash kept in the file; a mismatch opens nothing. Every failure is a StoreError.
class Database {
public:
    static inline const QString kMainConnection = QStringLiteral("kStat");
    static inline const QString kOlderConnection = QStringLiteral("kold_stat");
    // The table holding the one Argon2id hash of the password setting.
    static inline const QString kPasswordTable = QStringLiteral("jelszo");

    enum class Access { ReadWrite, ReadOnly };

    explicit Database(QString connectionName = kMainConnection);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file; it is never created here. ReadOnly opens it so that nothing on
    // this connection can change it (an older database read for its data).
    void open(const QString& path, const QString& password, Access access = Access::ReadWrite);
    // As open(), but the password (a deliberate fraction of a second of one core) is checked
    // beside the caller, who may read meanwhile and lets nothing read leave the process, nor
    // changes anything, before the returned check has passed. A file without the program's hash
    // is refused here.
    PendingPassword openCheckingAside(const QString& path, const QString& password,
                                      Access access = Access::ReadWrite);
    // A connection of the calling thread to the file `opened` holds, whose password has passed
    // there: for work beside it on another thread.
    void openBeside(const Database& opened, Access access = Access::ReadOnly);
    // A connection name not yet given in this process, for a connection opened beside.
    static QString nameBeside();
    // Creates a new file (owner read/write only) with every table, unique key and stored query of
    // the data store, the reference tables filled and the hash of `password`; refuses an existing
    // file.
    void create(const QString& path, const QString& password);
    void close();

    bool isOpen() const { return open_; }
    const QString& path() const { return path_; } // absolute path of the open file
    QSqlDatabase connection() const;

    // Prepares `sql`, binds `values` by position and runs it. A QDate is stored as ISO text, a
    // null QVariant, null QString or null QDate as NULL.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {}) const;
    // A statement prepared once and run many times with run().
    QSqlQuery prepare(const QString& sql) const;
    static void run(QSqlQuery& prepared, const QVariantList& values);
    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;

    // Whether a change could be written now: takes the engine's write lock, changes a page and
    // rolls back. StoreError otherwise (a read-only file or folder, another program holding the
    // database, a full disk). Not inside a transaction.
    void checkWritable() const;
    // Replaces the whole content of this database with that of `source` in one write transaction
    // of the engine: an interruption leaves the file as it was. Not inside a transaction.
    void replaceWith(const Database& source);

    bool hasTable(const QString& table) const;
    QStringList columnsOf(const QString& table) const; // in physical order
    bool inTransaction() const { return depth_ > 0; }

private:
    friend class Transaction;

    void connect(const QString& path, Access access);
    PendingPassword connectChecking(const QString& path, const QString& password, Access access,
                                    std::launch checking);
    QString storedHash() const;

    QString name_;
    QString path_;
    bool open_ = false;
    int depth_ = 0;
};

} // namespace dornave::store
