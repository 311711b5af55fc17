#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dornave::store::testing {

struct ExpectedColumn {
    QString name;
    QString type; // as PRAGMA table_info reports it: TEXT(n), INTEGER, DATE
    int width = 0;
    enum Range { None, Int32, Int16, Uint8 } range = None;
};

struct ExpectedTable {
    QString name;
    QList<ExpectedColumn> columns;
};

// The tables of the data store as the system defines them, written out independently of the code.
const QList<ExpectedTable>& ExpectedTables();
const ExpectedTable& Expected(const QString& table);

} // namespace dornave::store::testing
