#pragma once

#include "ui/common/EntryPeriod.h"

#include <QString>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// What the menus open of the incapacity windows; each window is modal and gone when the call
// returns.

// "Felvitel": new records into the open period read by OpenPeriodForEntry, one after the other.
void EnterIncapacityRecords(store::Database& db, const EntryPeriod& period, QWidget* parent);

// One stored record in the entry form, changed in place ("MÓDOSÍTÁS"). The header is the record's
// own period and serial with the employer's registration number. False when there is no such
// record or the form was left without saving.
bool ModifyIncapacityRecord(store::Database& db, const domain::RecordKey& key, QWidget* parent);

// A reported record's data in the entry form as a new record of the open period ("KORREKCIÓ"),
// stored together with the record's correction entry; true when they were stored.
bool CorrectIncapacityRecord(store::Database& db, const domain::RecordKey& key,
                             const EntryPeriod& open, QWidget* parent);

// "Hibás tételek listája"; the faulty-record count when the window closes.
int ShowFaultyIncapacityRecords(store::Database& db, QWidget* parent);

} // namespace dornave::ui
