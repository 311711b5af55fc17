#include "store/jet/JetDatabase.h"

#include "store/jet/JetHeader.h"
#include "store/jet/JetText.h"
#include "store/jet/OleDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// glib first: mdbtools.h uses its types without including it.
#include <glib.h>

#include <mdbtools.h>

#include <vector>

namespace dornave::store::jet {

namespace {

// The low 13 bits of a row-offset entry are the offset; the top bits are flags.
constexpr int kRowOffsetMask = 0x1fff;

QString unreadableMessage(const QString& path) {
    return QStringLiteral("A fájl nem olvasható: %1").arg(QDir::toNativeSeparators(path));
}

QString notJet4Message(const QString& path) {
    return QStringLiteral("A fájl nem Jet 4.0 (Access 2000) adatbázis: %1")
        .arg(QDir::toNativeSeparators(path));
}

QString wrongPasswordMessage() {
    return QStringLiteral("Az adatbázis jelszava nem egyezik a beállított jelszóval!");
}

QString missingTableMessage(const QString& name) {
    return QStringLiteral("Az adatbázisban nincs %1 nevű tábla!").arg(name);
}

QString unsupportedColumnMessage(const Table& table, const Column& column) {
    return QStringLiteral("Ismeretlen típusú oszlop, a tábla nem olvasható: %1.%2")
        .arg(table.name, column.name);
}

QString damagedTableMessage(const Table& table) {
    return QStringLiteral("A tábla sérült, nem olvasható: %1").arg(table.name);
}

ColumnType columnType(int jetType) {
    switch (jetType) {
    case MDB_TEXT:
        return ColumnType::Text;
    case MDB_BYTE:
        return ColumnType::Byte;
    case MDB_INT:
        return ColumnType::Short;
    case MDB_LONGINT:
        return ColumnType::Integer;
    case MDB_DATETIME:
        return ColumnType::Date;
    default:
        return ColumnType::Unsupported;
    }
}

// Bytes a value of the type takes in the row; a text's length is the field's own.
int storedSize(ColumnType type) {
    switch (type) {
    case ColumnType::Byte:
        return 1;
    case ColumnType::Short:
        return 2;
    case ColumnType::Integer:
        return 4;
    case ColumnType::Date:
        return 8;
    default:
        return 0;
    }
}

Column readColumn(const MdbColumn& col) {
    const ColumnType type = columnType(col.col_type);
    // Jet 4 keeps text as UTF-16: the stored size is in bytes.
    const int width = type == ColumnType::Text ? col.col_size / 2 : 0;
    return Column{QString::fromUtf8(col.name), type, width};
}

// libmdb reports damage in English on the standard error; the reader tells the user in
// Hungarian instead, so it is muted while libmdb works.
class MutedLibmdb {
public:
    MutedLibmdb() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~MutedLibmdb() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    MutedLibmdb(const MutedLibmdb&) = delete;
    MutedLibmdb& operator=(const MutedLibmdb&) = delete;

private:
    int saved_ = -1;
};

struct TableDefFree {
    void operator()(MdbTableDef* def) const { mdb_free_tabledef(def); }
};

struct HandleClose {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};

void checkHeader(const QString& path, const QString& password) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(unreadableMessage(path));
    const QByteArray page = file.read(kHeaderPageSize);
    if (!isJet4Header(page))
        throw Error(notJet4Message(path));
    if (headerPassword(page) != password)
        throw Error(wrongPasswordMessage(), Error::Reason::WrongPassword);
}

} // namespace

Error::Error(const QString& message, Reason reason)
    : std::runtime_error(message.toStdString()), message_(message), reason_(reason) {
}

struct Database::Impl {
    // Declared first so that it is closed after the table definitions that point into it.
    std::unique_ptr<MdbHandle, HandleClose> mdb;
    QList<Table> tables;
    std::vector<std::unique_ptr<MdbTableDef, TableDefFree>> defs; // parallel to tables

    qsizetype indexOf(const QString& name) const {
        for (qsizetype i = 0; i < tables.size(); ++i)
            if (tables[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QVariant value(const Table& table, const Column& column, const MdbField& field) const {
        if (field.is_null)
            return {};
        MdbHandle* h = mdb.get();
        // The offsets come from the row itself: a damaged one must not lead off the page.
        if (field.start < 0 || field.siz < storedSize(column.type) ||
            field.start + field.siz > h->fmt->pg_size)
            throw Error(damagedTableMessage(table));
        switch (column.type) {
        case ColumnType::Text:
            return jetText(h->pg_buf + field.start, field.siz);
        case ColumnType::Byte:
            return int(mdb_get_byte(h->pg_buf, field.start));
        case ColumnType::Short:
            return int(qint16(mdb_get_int16(h->pg_buf, field.start)));
        case ColumnType::Integer:
            return int(qint32(mdb_get_int32(h->pg_buf, field.start)));
        case ColumnType::Date: {
            QVariant date = oleDateValue(mdb_get_double(h->pg_buf, field.start));
            if (!date.isValid())
                throw Error(damagedTableMessage(table));
            return date;
        }
        case ColumnType::Unsupported:
            break; // forEachRow refuses such a table before its first row
        }
        Q_UNREACHABLE();
        return {};
    }
};

Database::Database(const QString& path, const QString& password) : d(std::make_unique<Impl>()) {
    checkHeader(path, password);
    const MutedLibmdb muted;

    // Read-only: libmdb opens the file for writing only when asked to.
    const QByteArray fileName = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    d->mdb.reset(mdb_open(fileName.constData(), MDB_NOFLAGS));
    if (!d->mdb)
        throw Error(unreadableMessage(path));

    GPtrArray* catalog = mdb_read_catalog(d->mdb.get(), MDB_TABLE);
    if (!catalog)
        throw Error(unreadableMessage(path));
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
            continue;
        std::unique_ptr<MdbTableDef, TableDefFree> def(mdb_read_table(entry));
        if (!def || !mdb_read_columns(def.get()))
            throw Error(unreadableMessage(path));
        Table table{QString::fromUtf8(entry->object_name), {}};
        for (guint c = 0; c < def->num_cols; ++c)
            table.columns.append(
                readColumn(*static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c))));
        d->tables.append(std::move(table));
        d->defs.push_back(std::move(def));
    }
}

Database::~Database() = default;

const QList<Table>& Database::tables() const {
    return d->tables;
}

const Table* Database::findTable(const QString& name) const {
    const qsizetype i = d->indexOf(name);
    return i < 0 ? nullptr : &d->tables[i];
}

const Table& Database::table(const QString& name) const {
    const Table* found = findTable(name);
    if (!found)
        throw Error(missingTableMessage(name));
    return *found;
}

int Database::rowCount(const QString& tableName) const {
    const qsizetype index = d->indexOf(tableName);
    if (index < 0)
        throw Error(missingTableMessage(tableName));
    return int(d->defs[index]->num_rows);
}

void Database::forEachRow(const QString& tableName, const RowVisitor& visit) const {
    const qsizetype index = d->indexOf(tableName);
    if (index < 0)
        throw Error(missingTableMessage(tableName));
    const Table& table = d->tables[index];
    for (const Column& column : table.columns)
        if (column.type == ColumnType::Unsupported)
            throw Error(unsupportedColumnMessage(table, column));

    const MutedLibmdb muted;
    MdbTableDef* def = d->defs[index].get();
    MdbHandle* mdb = d->mdb.get();
    std::vector<MdbField> fields(def->num_cols);
    mdb_rewind_table(def);
    unsigned int count = 0;
    // libmdb's bound values cannot tell NULL from "", so each fetched row (now on the current
    // page, just before cur_row) is cracked again for its null flags and raw values.
    while (mdb_fetch_row(def)) {
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(mdb, int(def->cur_row) - 1, &start, &size) != 0 ||
            mdb_crack_row(def, start & kRowOffsetMask, size, fields.data()) < 0)
            throw Error(damagedTableMessage(table));
        Row row;
        row.reserve(table.columns.size());
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            row.append(d->value(table, table.columns[c], fields[c]));
        visit(row);
        ++count;
    }
    // libmdb ends the walk quietly at a page it cannot read; the definition's row count tells.
    if (count != def->num_rows)
        throw Error(damagedTableMessage(table));
}

QList<Row> Database::rows(const QString& tableName) const {
    QList<Row> result;
    forEachRow(tableName, [&result](const Row& row) { result.append(row); });
    return result;
}

} // namespace dornave::store::jet
