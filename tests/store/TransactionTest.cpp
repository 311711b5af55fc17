/*
 * Checks that Transaction undoes its work unless commit() is called, by counting rows in verzio
 * before and after scopes end. The inner braces matter: the rollback happens when the object
 * leaves its scope, so counts are taken after the closing brace. The counts are absolute, so
 * verzio must start empty in each test.
 */
#include "store/Transaction.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

int Rows(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM verzio")).toInt();
}

void Add(Database& db, const QString& ver) {
    db.exec(QStringLiteral("INSERT INTO verzio (ver) VALUES (?)"), {ver});
}

} // namespace

using TransactionHelper = StoreTest;

TEST_F(TransactionHelper, KeepsWhatIsCommitted) {
    {
        Transaction t(db);
        Add(db, QStringLiteral("a"));
        t.commit();
    }
    EXPECT_EQ(Rows(db), 1);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(TransactionHelper, RollsBackWithoutACommit) {
    {
        Transaction t(db);
        Add(db, QStringLiteral("a"));
        Add(db, QStringLiteral("b"));
    }
    EXPECT_EQ(Rows(db), 0);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(TransactionHelper, RollsBackEverythingWhenAStatementFails) {
    // The lambda gives the exception a scope to leave: t is destroyed during unwinding, so the
    // count below already sees the rollback of "a".
    const auto change = [this] {
        Transaction t(db);
        Add(db, QStringLiteral("a"));
        Add(db, QString(51, QLatin1Char('x'))); // wider than ver: refused by the database
        t.commit();
    };
    EXPECT_THROW(change(), StoreError);
    EXPECT_EQ(Rows(db), 0);
    // The connection is usable afterwards.
    Add(db, QStringLiteral("c"));
    EXPECT_EQ(Rows(db), 1);
}

TEST_F(TransactionHelper, NestedOnesAreKeptOnlyWithTheOuterOne) {
    {
        Transaction outer(db);
        Add(db, QStringLiteral("outer"));
        {
            Transaction inner(db);
            Add(db, QStringLiteral("inner, rolled back"));
        }
        {
            Transaction inner(db);
            Add(db, QStringLiteral("inner, committed"));
            inner.commit();
        }
        // "outer" and "inner, committed" make 2; the inner rollback took back its own insert
        // alone.
        EXPECT_EQ(Rows(db), 2);
        outer.commit();
    }
    EXPECT_EQ(Rows(db), 2);
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            Add(db, QStringLiteral("lost with the outer"));
            // The inner commit is not final: the outer one ends without a commit, so the count
            // stays 2.
            inner.commit();
        }
    }
    EXPECT_EQ(Rows(db), 2);
}

TEST_F(TransactionHelper, UncommittedWorkIsNotInTheFile) {
    Transaction t(db);
    Add(db, QStringLiteral("a"));
    // Opened while t is still active, on the same file.
    Database reader(QStringLiteral("olvaso"));
    reader.open(path(), kPassword);
    EXPECT_EQ(Rows(reader), 0);
}
