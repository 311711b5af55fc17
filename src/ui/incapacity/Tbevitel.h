#pragma once

#include "domain/incapacity/IncapacityRecord.h"
#include "ui/common/EntryPeriod.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class CloseGuard;
class IncapacityFieldRules;
class IncapacityFields;

// The incapacity entry form: new records of the open period one after the other
// ("ADATBEVITEL"), one stored record changed in place ("MÓDOSÍTÁS"), or a reported record's
// corrected copy stored as a new record of the open period ("KORREKCIÓ").
class Tbevitel : public QDialog {
    Q_OBJECT

public:
    explicit Tbevitel(store::Database& db, QWidget* parent = nullptr);

    // Each sets the header and the current period; show or exec the form afterwards.
    void openForNewEntry(const EntryPeriod& period);
    // `header` names the record's own period and serial.
    void openForModification(const EntryPeriod& header, const domain::IncapacityRecord& record);
    // `openPeriod` names the open period and its next serial; storing makes the correction entry
    // of `record` with the new record, both or neither.
    void openForCorrection(const EntryPeriod& openPeriod, const domain::IncapacityRecord& record);

    // Whether a record was stored or saved since the form was opened.
    bool stored() const { return stored_; }

    IncapacityFields* fields() const { return fields_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepare(domain::EntryMode mode, const EntryPeriod& header);
    void LoadRecordIntoForm(const domain::IncapacityRecord& record);
    void setUpEnterOrder();
    domain::IncapacityRecord currentRecord() const;
    bool checkRecord(const domain::IncapacityRecord& record);
    void storeRecord();
    void startNextRecord();
    void askToClose();

    store::Database& db_;
    IncapacityFields* fields_;
    QPushButton* rogzit_;
    QPushButton* bezar_;
    IncapacityFieldRules* rules_;
    CloseGuard* guard_;
    QLabel* nyilvSzam_;
    QLabel* ev_;
    QLabel* negyed_;
    QLabel* sorszam_;
    domain::EntryMode mode_ = domain::EntryMode::New;
    EntryPeriod header_;
    domain::RecordKey withdrawn_; // the record a correction withdraws
    bool stored_ = false;
};

} // namespace dornave::ui
