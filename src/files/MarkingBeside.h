#pragma once

#include "domain/common/CaseKind.h"

#include <future>

namespace dornave::store {
class Database;
}

namespace dornave::files {

// One transaction: the deletion records now in the file, the quarter's records, the period log.
void MarkReported(store::Database& db, domain::CaseKind kind, int year, int quarter);

// A kind's reported flags written on a connection of their own while its file is rendered, and
// committed only when the file is ready to take its name. Until then they wait in that
// connection's memory, never in the file, so that every reader beside still sees the database as
// it was; a database larger than that memory may take is marked as usual instead.
class MarkingBeside {
public:
    MarkingBeside(const store::Database& db, domain::CaseKind kind, int year, int quarter);
    // Rolls back what was not committed, and waits for it.
    ~MarkingBeside();
    MarkingBeside(const MarkingBeside&) = delete;
    MarkingBeside& operator=(const MarkingBeside&) = delete;

    // Commits the flags; false when they could not be written beside, and are to be marked as
    // usual. A failure of the commit itself is thrown (StoreError), nothing being marked.
    bool commit();

private:
    bool finish(bool keep);

    std::promise<bool> verdict_;
    std::future<bool> marked_;
};

} // namespace dornave::files
