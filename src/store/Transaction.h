#pragma once

#include <QString>

namespace dornave::store {

class Database;

// One unit of change: everything done between construction and commit() is kept, anything else
// is rolled back when the object goes out of scope (a failure, an exception, an early return).
// Transactions nest: an inner one is a savepoint of the outer, and only the outermost commit
// writes to the file.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit(); // throws StoreError; the destructor then rolls back

private:
    Database& db_;
    QString savepoint_;
    bool finished_ = false;
};

} // namespace dornave::store
