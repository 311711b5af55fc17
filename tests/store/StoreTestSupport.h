#pragma once

#include "store/Database.h"
#include "store/PasswordHash.h"
#include "store/StoreError.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace dornave::store::testing {

inline const QString kPassword = QStringLiteral("pelmor");

// Builds a database file from an SQL script of tests/data (statements end with ";" at a line end)
// and stores the hash of `password` in it, as for a file of an older structure.
inline void CreateFromScript(const QString& dbPath, const QString& script,
                             const QString& password = kPassword) {
    QFile file(QStringLiteral(DORNAVE_TEST_DATA_DIR "/") + script);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << script.toStdString();
    QStringList statements = QString::fromUtf8(file.readAll()).split(QStringLiteral(";\n"));
    statements << QStringLiteral("CREATE TABLE jelszo (hash TEXT NOT NULL)")
               << QStringLiteral("INSERT INTO jelszo VALUES ('%1')").arg(HashPassword(password));
    const QString name = QStringLiteral("script");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) {
            QStringList lines;
            for (const QString& line : sql.split(QLatin1Char('\n')))
                if (!line.startsWith(QLatin1String("--")))
                    lines << line;
            if (lines.join(QString()).trimmed().isEmpty())
                continue;
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(lines.join(QLatin1Char('\n'))))
                << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The StoreError an action throws; a test failure when it throws none.
inline StoreError FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StoreError& e) {
        return e;
    }
    ADD_FAILURE() << "no StoreError";
    return StoreError(StoreError::Reason::Engine, QString());
}

// A fresh database of the system in a temporary folder, open for the test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(path(), kPassword);
    }
    QString path(const QString& name = QStringLiteral("stat7.db")) const {
        return dir.filePath(name);
    }

    QTemporaryDir dir;
    Database db;
};

} // namespace dornave::store::testing
