#include "store/TextFunctions.h"

#include "store/EngineError.h"
#include "store/SqliteStatement.h"

#include <QCollator>
#include <QSqlDatabase>

#include <sqlite3.h>

namespace dornave::store {

namespace {

// The next code point of UTF-8 text; a malformed byte stands for itself.
char32_t Next(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p++;
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? b & 0x07 : more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
    for (; more > 0 && p < end && (*p & 0xC0) == 0x80; --more)
        c = (c << 6) | (*p++ & 0x3F);
    return c;
}

void StartsWithFolded(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    const auto* textEnd = text + sqlite3_value_bytes(argv[0]);
    const auto* prefix = sqlite3_value_text(argv[1]);
    const auto* prefixEnd = prefix + sqlite3_value_bytes(argv[1]);
    while (prefix < prefixEnd) {
        if (text >= textEnd || QChar::toCaseFolded(Next(text, textEnd)) !=
                                   QChar::toCaseFolded(Next(prefix, prefixEnd))) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

int CompareHungarian(void*, int leftBytes, const void* left, int rightBytes, const void* right) {
    static const QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    const QString a = QString::fromUtf8(static_cast<const char*>(left), leftBytes);
    const QString b = QString::fromUtf8(static_cast<const char*>(right), rightBytes);
    const int order = collator.compare(a, b);
    // Texts the collation takes as equal still get one fixed order.
    return order != 0 ? order : a.compare(b);
}

} // namespace

void RegisterTextFunctions(const QSqlDatabase& connection) {
    sqlite3* db = SqliteHandle(connection);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_function_v2(db, "begins_with", 2, flags, nullptr, StartsWithFolded, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_collation_v2(db, "hu", SQLITE_UTF8, nullptr, CompareHungarian, nullptr) !=
            SQLITE_OK)
        throw EngineError(db);
}

} // namespace dornave::store
