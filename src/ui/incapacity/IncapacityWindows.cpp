/*
 * Each function builds its window on the stack, so the result is read after exec returns and
 * before the window is destroyed. A form is opened for its mode before exec, because showing it
 * already depends on that mode.
 */
#include "ui/incapacity/IncapacityWindows.h"

#include "store/IncapacityRecords.h"
#include "ui/incapacity/Tbevitel.h"
#include "ui/incapacity/Tfrmhiba.h"

namespace dornave::ui {

void EnterIncapacityRecords(store::Database& db, const EntryPeriod& period, QWidget* parent) {
    Tbevitel form(db, parent);
    form.openForNewEntry(period);
    form.exec();
}

bool ModifyIncapacityRecord(store::Database& db, const domain::RecordKey& key, QWidget* parent) {
    const auto record = store::IncapacityRecords(db).find(key);
    if (!record)
        return false;
    Tbevitel form(db, parent);
    form.openForModification(StoredRecordHeader(db, key), *record);
    form.exec();
    return form.stored();
}

bool CorrectIncapacityRecord(store::Database& db, const domain::RecordKey& key,
                             const EntryPeriod& open, QWidget* parent) {
    const auto record = store::IncapacityRecords(db).find(key);
    if (!record)
        return false;
    Tbevitel form(db, parent);
    // The header shows the open period, while the record still carries its old key, which the form
    // keeps as the one to withdraw.
    form.openForCorrection(open, *record);
    form.exec();
    return form.stored();
}

int ShowFaultyIncapacityRecords(store::Database& db, QWidget* parent) {
    Tfrmhiba window(db, parent);
    window.exec();
    return window.faultyCount();
}

} // namespace dornave::ui
