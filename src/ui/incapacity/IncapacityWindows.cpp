#include "ui/incapacity/IncapacityWindows.h"

#include "store/IncapacityRecordRow.h"
#include "store/MasterDataRepository.h"
#include "ui/incapacity/Tbevitel.h"
#include "ui/incapacity/Tfrmhiba.h"

namespace dornave::ui {

void EnterIncapacityRecords(store::Database& db, const EntryPeriod& period, QWidget* parent) {
    Tbevitel form(db, parent);
    form.openForNewEntry(period);
    form.exec();
}

bool ModifyIncapacityRecord(store::Database& db, const QString& ev, const QString& negyed,
                            int sorszam, QWidget* parent) {
    const auto record = store::IncapacityRecords(db).find(ev, negyed, sorszam);
    if (!record)
        return false;
    const store::MasterData master =
        store::MasterDataRepository(db).first().value_or(store::MasterData{});
    Tbevitel form(db, parent);
    form.openForModification({ev, negyed.toInt(), master.nyilv_szam, master.kif, sorszam}, *record);
    form.exec();
    return form.stored();
}

bool CorrectIncapacityRecord(store::Database& db, const EntryPeriod& openPeriod, const QString& ev,
                             const QString& negyed, int sorszam, QWidget* parent) {
    const auto record = store::IncapacityRecords(db).find(ev, negyed, sorszam);
    if (!record)
        return false;
    Tbevitel form(db, parent);
    form.openForCorrection(openPeriod, *record);
    form.exec();
    return form.stored();
}

int ShowFaultyIncapacityRecords(store::Database& db, QWidget* parent) {
    Tfrmhiba window(db, parent);
    window.exec();
    return window.faultyCount();
}

} // namespace dornave::ui
