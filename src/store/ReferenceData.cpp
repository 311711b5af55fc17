#include "store/ReferenceData.h"

#include "store/Database.h"
#include "store/StoreError.h"

#include <QFile>
#include <QSqlQuery>

namespace dornave::store {

namespace {

struct Source {
    const char* resource;
    QChar separator; // ',' for quoted CSV, '\t' for plain tab-separated text
    const char* insert;
    int codeColumn, nameColumn;
};

const Source kSources[] = {
    {":/data/feor08.csv", u',', "INSERT INTO FEOR (FEORMEGN, FEOR) VALUES (?, ?)", 0, 1},
    {":/data/teaor08.tsv", u'\t', "INSERT INTO teaor_2007 (megnev, kod) VALUES (?, ?)", 0, 3},
    {":/data/gfo.tsv", u'\t', "INSERT INTO tarsul_2007 (megnev, kod) VALUES (?, ?)", 0, 1},
};

// One line of RFC 4180 CSV: fields may be quoted, a doubled quote inside is one quote.
QStringList CsvFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
            fields.last() += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

// The data lines of a file, header left out, each split into its fields.
QList<QStringList> Lines(const Source& source) {
    QFile file(QString::fromLatin1(source.resource));
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(StoreError::Reason::Engine,
                         QStringLiteral("A program beépített törzsadata hiányzik: %1")
                             .arg(QString::fromLatin1(source.resource)));
    QList<QStringList> lines;
    const QStringList text = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QString line = text[i].endsWith(u'\r') ? text[i].chopped(1) : text[i];
        lines << (source.separator == u',' ? CsvFields(line) : line.split(source.separator));
    }
    return lines;
}

} // namespace

void FillReferenceTables(Database& db) {
    for (const Source& source : kSources) {
        QSqlQuery insert = db.prepare(QString::fromLatin1(source.insert));
        for (const QStringList& fields : Lines(source)) {
            const QString name = fields.value(source.nameColumn).trimmed();
            // A code the source lists without its name is stored without one.
            Database::run(insert, {name.isEmpty() ? QVariant() : QVariant(name),
                                   fields.value(source.codeColumn).trimmed()});
        }
    }
}

} // namespace dornave::store
