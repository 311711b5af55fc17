#include "store/Transaction.h"

#include "store/Database.h"
#include "store/StoreError.h"

#include <QSqlQuery>

namespace dornave::store {

Transaction::Transaction(Database& db)
    : db_(db), savepoint_(QStringLiteral("dornave_%1").arg(db.depth_ + 1)) {
    db_.exec(QStringLiteral("SAVEPOINT ") + savepoint_);
    ++db_.depth_;
}

Transaction::~Transaction() {
    if (finished_ || !db_.isOpen())
        return;
    --db_.depth_;
    try {
        db_.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        db_.exec(QStringLiteral("RELEASE ") + savepoint_);
    } catch (const StoreError&) {
        // The engine may have rolled back on its own already; nothing is left to undo.
    }
}

void Transaction::commit() {
    db_.exec(QStringLiteral("RELEASE ") + savepoint_);
    finished_ = true;
    --db_.depth_;
}

} // namespace dornave::store
