#pragma once

namespace dornave::store {

class Database;

// Only one report run or take-over at a time on a database, whichever program starts it: an
// exclusive lock on the file "<database>.lock" beside it, held while the object lives and dropped
// by the system when the process ends, however it ends. A second run is refused at once with a
// StoreError (Busy), before it has done anything.
class RunLock {
public:
    explicit RunLock(const Database& db);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace dornave::store
