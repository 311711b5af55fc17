/*
 * Runs one statement on the SQLite handle that Qt's connection owns, without going through Qt's
 * query classes. The constructor prepares it. A write then binds its values and calls run() for
 * each row, while a select calls next() and reads the current row through the column functions.
 * Prepare, bind and step codes go through check(), which throws EngineError; column reads are not
 * checked.
 */
#include "store/SqliteStatement.h"

#include "store/Database.h"
#include "store/EngineError.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace dornave::store {

sqlite3* SqliteHandle(const QSqlDatabase& connection) {
    // The variant stores the pointer itself, so data() is the address of an sqlite3* and needs one
    // more dereference. The type name is compared first because the cast would accept another
    // driver's handle just as well.
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("Adatbázis hiba: a kapcsolat nem SQLite kapcsolat."));
    return *static_cast<sqlite3* const*>(handle.data());
}

SqliteStatement::SqliteStatement(const Database& db, const QString& sql)
    : db_(SqliteHandle(db.connection())) {
    const QByteArray text = sql.toUtf8();
    // With no tail pointer, just the first statement in the text is prepared. If this throws, the
    // destructor does not run, but SQLite leaves the statement null on failure, so nothing is left
    // to finalize.
    check(sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::check(int code) const {
    // Prepare and bind succeed with OK, a step with ROW or DONE; other codes are failures.
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw EngineError(db_);
}

void SqliteStatement::bind(int parameter, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes, which is why the
    // text must outlive the step. A view whose data() is null binds NULL.
    check(sqlite3_bind_text(statement_, parameter, text.data(), int(text.size()), SQLITE_STATIC));
}

void SqliteStatement::bind(int parameter, const std::optional<std::string>& text) {
    if (text)
        bind(parameter, std::string_view(*text));
    else
        bindNull(parameter);
}

void SqliteStatement::bind(int parameter, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, parameter, value));
}

void SqliteStatement::bindNull(int parameter) {
    check(sqlite3_bind_null(statement_, parameter));
}

void SqliteStatement::run() {
    // The code is set aside so that reset and clearing happen even after a failed step; the
    // statement can then take the next row and holds no pointer to the caller's texts.
    const int code = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    check(code);
}

bool SqliteStatement::next() {
    const int code = sqlite3_step(statement_);
    check(code);
    return code == SQLITE_ROW;
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

QString SqliteStatement::columnName(int position) const {
    return QString::fromUtf8(sqlite3_column_name(statement_, position));
}

RowValues::Type SqliteStatement::type(int position) const {
    switch (sqlite3_column_type(statement_, position)) {
    // Ask for the type before reading the column as something else: after a conversion SQLite no
    // longer defines it.
    case SQLITE_NULL:
        return Type::Null;
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_TEXT:
        return Type::Text;
    default:
        return Type::Other;
    }
}

// As Qt's SQLite driver reads a value.
QVariant SqliteStatement::value(int position) const {
    switch (sqlite3_column_type(statement_, position)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement_, position)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, position));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, position)),
                          sqlite3_column_bytes(statement_, position));
    default:
        // The byte count becomes a count of UTF-16 units: 10 bytes / 2 = 5.
        return QString(static_cast<const QChar*>(sqlite3_column_text16(statement_, position)),
                       sqlite3_column_bytes16(statement_, position) / qsizetype(sizeof(QChar)));
    }
}

bool SqliteStatement::isNull(int position) const {
    return sqlite3_column_type(statement_, position) == SQLITE_NULL;
}

std::string SqliteStatement::text(int position) const {
    std::string out;
    readText(position, out);
    return out;
}

void SqliteStatement::readText(int position, std::string& out) const {
    // The pointer is fetched before the length, so the length is that of the UTF-8 form. NULL and
    // an empty text both give an empty string; isNull() tells them apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, position));
    if (text)
        out.assign(text, std::size_t(sqlite3_column_bytes(statement_, position)));
    else
        out.clear();
}

std::int64_t SqliteStatement::integer(int position) const {
    // A NULL reads as 0 here.
    return sqlite3_column_int64(statement_, position);
}

} // namespace dornave::store
