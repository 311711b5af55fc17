/*
 * Reads an older database through one interface, whichever of two formats the file has. Open looks
 * at the first bytes: the SQLite header selects SqliteOlderDatabase, and other files go to the Jet
 * reader. Jet errors are turned into StoreError by OpenedJet while opening and by ReadJet
 * afterwards, so callers handle one exception type. Table contents leave as a RowSource: Jet rows
 * are loaded into a list first, SQLite rows come through a TableSource.
 */
#include "store/OlderDatabase.h"

#include "store/Database.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/jet/JetDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace dornave::store {

namespace {

// The header is 15 characters and a closing zero byte, which the explicit length 16 takes from the
// literal. A file that is shorter or cannot be opened gives false and so goes to the Jet reader.
bool IsSqliteFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Rows read from a Jet table, handed over one by one.
class JetRows : public RowSource {
public:
    // The column count is passed separately because an empty table has no row to take it from.
    JetRows(int columns, QList<jet::Row> rows) : columns_(columns), rows_(std::move(rows)) {}
    int columnCount() const override { return columns_; }
    bool next(QVariantList& row) override {
        // `at_` is the index of the next row to hand out. At the end `row` is left untouched, and
        // further calls keep returning false.
        if (at_ >= rows_.size())
            return false;
        row = rows_[at_++];
        return true;
    }

private:
    int columns_;
    QList<jet::Row> rows_;
    qsizetype at_ = 0;
};

std::unique_ptr<jet::Database> OpenedJet(const QString& path, const QString& password) {
    try {
        return std::make_unique<jet::Database>(path, password);
    } catch (const jet::Error& e) {
        // Only a wrong password keeps its own reason, so that the caller can tell it from an
        // unusable file; the other Jet reasons become NotADatabase.
        throw StoreError(e.reason() == jet::Error::Reason::WrongPassword
                             ? StoreError::Reason::WrongPassword
                             : StoreError::Reason::NotADatabase,
                         e.message());
    }
}

// A table that cannot be read stops the take-over as an engine failure would.
template <typename Read> auto ReadJet(Read body) {
    try {
        // The `auto` return type drops references, so the caller receives a value of its own.
        return body();
    } catch (const jet::Error& e) {
        throw StoreError(StoreError::Reason::Engine, e.message());
    }
}

class JetOlderDatabase : public OlderDatabase {
public:
    JetOlderDatabase(const QString& path, const QString& password)
        : path_(QFileInfo(path).absoluteFilePath()), db_(OpenedJet(path, password)) {}

    QString path() const override { return path_; }
    QStringList tables() const override {
        QStringList names;
        for (const jet::Table& t : db_->tables())
            names << t.name;
        return names;
    }
    bool hasTable(const QString& table) const override { return db_->hasTable(table); }
    QStringList columnsOf(const QString& table) const override {
        QStringList names;
        // The range-for keeps the returned list alive until the loop ends.
        for (const jet::Column& c : ReadJet([&] { return db_->table(table).columns; }))
            names << c.name;
        return names;
    }
    int rowCount(const QString& table) const override {
        return ReadJet([&] { return db_->rowCount(table); });
    }
    std::unique_ptr<RowSource> rows(const QString& table) const override {
        // Column count and rows are both fetched inside ReadJet, so a Jet failure surfaces here,
        // before the first row is handed over.
        return ReadJet([&] {
            return std::make_unique<JetRows>(int(db_->table(table).columns.size()),
                                             db_->rows(table));
        });
    }

private:
    QString path_;
    std::unique_ptr<jet::Database> db_;
};

class SqliteOlderDatabase : public OlderDatabase {
public:
    SqliteOlderDatabase(const QString& path, const QString& password)
        : db_(Database::kOlderConnection) {
        db_.open(path, password, Database::Access::ReadOnly);
    }

    QString path() const override { return db_.path(); }
    QStringList tables() const override {
        QStringList names;
        // substr compares the underscore literally, where LIKE would take it as a wildcard. The
        // password table is bound as the parameter, and rowid order is the stored order.
        QSqlQuery query = db_.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                  "'table' AND substr(name, 1, 7) <> 'sqlite_' "
                                                  "AND name <> ? ORDER BY rowid"),
                                   {Database::kPasswordTable});
        while (query.next())
            names << query.value(0).toString();
        return names;
    }
    bool hasTable(const QString& table) const override { return db_.hasTable(table); }
    QStringList columnsOf(const QString& table) const override { return db_.columnsOf(table); }
    int rowCount(const QString& table) const override {
        // A missing table is refused here with the store's own message.
        const TableSource existing(db_, table);
        // A table name cannot be bound as a parameter, so it is quoted into the statement.
        return db_.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table)))
            .toInt();
    }
    std::unique_ptr<RowSource> rows(const QString& table) const override {
        return std::make_unique<TableSource>(db_, table);
    }

private:
    Database db_;
};

} // namespace

std::unique_ptr<OlderDatabase> OlderDatabase::Open(const QString& path, const QString& password) {
    const QFileInfo file(path);
    // Checked before the content, so that an absent file is reported as Missing and not as
    // NotADatabase. A directory counts as missing too.
    if (!file.isFile())
        throw StoreError(StoreError::Reason::Missing,
                         QStringLiteral("A fájl nem található: %1").arg(file.absoluteFilePath()));
    if (IsSqliteFile(path))
        return std::make_unique<SqliteOlderDatabase>(path, password);
    return std::make_unique<JetOlderDatabase>(path, password);
}

} // namespace dornave::store
