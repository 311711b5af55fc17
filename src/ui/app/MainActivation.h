#pragma once

#include "domain/common/CaseKind.h"

#include <functional>

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class Tfmenu;

// The steps the main window runs whenever it becomes active — at start and again after every
// modal window it opened has closed: the program's date format and its check, the structure
// upgrades, the take-over offer while the incapacity log is empty, the set-up of the period
// logs, the menu's availability and the scan for faulty incapacity records. Running them again
// is harmless.
class MainActivation {
public:
    // `showSetup` shows the set-up window for a kind.
    MainActivation(store::Database& db, Tfmenu& menu,
                   std::function<void(domain::CaseKind)> showSetup);

    // On "Igen" to the take-over question; by default nothing happens.
    void setTakeOver(std::function<void()> takeOver);
    // Shows the faulty-records window and returns the number of faulty records left.
    void setFaultyRecordsWindow(std::function<int()> showFaultyRecords);

    void run();

    // Set by the last scan and by the faulty-records window; the menu's "Floppy készítés" reads it.
    int faultyCount() const { return faultyCount_; }
    // Shows the faulty-records window, when there is one, and keeps the count it leaves.
    void showFaultyRecords();

private:
    void steps();
    void upgrade();
    void setUpPeriodLogs();

    store::Database& db_;
    Tfmenu& menu_;
    std::function<void(domain::CaseKind)> showSetup_;
    std::function<void()> takeOver_;
    std::function<int()> showFaultyRecords_;
    int faultyCount_ = 0;
};

} // namespace dornave::ui
