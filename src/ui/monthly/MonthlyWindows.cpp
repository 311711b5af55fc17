/*
 * Opens each window of the monthly report as a local object whose exec() blocks until it is
 * closed, so the window and its state end with the call.
 */
#include "ui/monthly/MonthlyWindows.h"

#include "store/MasterDataRepository.h"
#include "ui/monthly/Tfrmh.h"
#include "ui/monthly/Tfrmhavistat.h"
#include "ui/monthly/Tfrmhoval.h"
#include "ui/monthly/Tfrmletszamstat.h"

namespace dornave::ui {

void OpenMonthSelection(store::Database& db, const QString& tipus, QWidget* parent) {
    Tfrmhoval window(db, parent);
    // The mode must be set before exec() blocks.
    window.setTipus(tipus);
    window.exec();
}

void ShowMonthlyStatistics(store::Database& db, QWidget* parent) {
    Tfrmhavistat window(db, parent);
    window.reload();
    window.exec();
}

void PrintMonthlyForm(store::Database& db, QWidget* parent) {
    Tfrmh window(db, parent);
    window.exec();
}

void ShowHeadcountComparison(store::Database& db, QWidget* parent) {
    const auto master = store::MasterDataRepository(db).first();
    Tfrmletszamstat window(db, parent);
    // Without a master record the window gets an empty number.
    window.showMonths(master ? master->ksh_szam : QString());
    window.exec();
}

} // namespace dornave::ui
