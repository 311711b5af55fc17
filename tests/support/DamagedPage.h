#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

namespace dornave::testing {

// Overwrites one leaf page in the middle of a table's b-tree with garbage, as a disk might, so
// that reading the table in stored order yields the rows before that page and then fails. The
// table must span more than one page; the file must not be open.
inline void DamageTablePage(const QString& dbPath, const QString& table) {
    int root = 0;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
        db.setDatabaseName(dbPath);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                               .arg(table)) &&
                    q.next());
        root = q.value(0).toInt();
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");

    QFile file(dbPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 rootAt = qint64(root - 1) * pageSize;
    ASSERT_TRUE(file.seek(rootAt));
    const QByteArray page = file.read(pageSize);
    ASSERT_EQ(page.at(0), 0x05) << "the table fits on one page: add rows";
    // Interior page: cell count at 3, cell pointers from 12, each cell opening with its child.
    const int cells = qFromBigEndian<quint16>(page.constData() + 3);
    ASSERT_GE(cells, 2);
    const int cell = qFromBigEndian<quint16>(page.constData() + 12 + 2 * (cells / 2));
    const quint32 child = qFromBigEndian<quint32>(page.constData() + cell);
    ASSERT_TRUE(file.seek(qint64(child - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(pageSize, '\xA5')), pageSize);
}

} // namespace dornave::testing
