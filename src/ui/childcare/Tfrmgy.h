#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/childcare/EntryFieldRules.h"
#include "ui/childcare/ChildcareFields.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class CloseGuard;
class EnterNavigator;
class ErrorPage;
class FieldExitRules;
struct EntryPeriod;

// The entry form of CSED and GYED/ÖFD cases ("ADATBEVITEL"): new records of the open period one
// after the other, or one stored record modified ("MÓDOSÍTÁS") or entered anew as a correction
// ("KORREKCIÓ"). Every field is checked when it is left; "Rögzít" checks the whole record and
// stores it. The opener prepares the form with one of the open… functions and then shows it.
class Tfrmgy : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmgy(store::Database& db, QWidget* parent = nullptr);
    ~Tfrmgy() override;

    // New records of the kind in the period; the header shows its next serial.
    void openForNew(domain::childcare::ChildcareKind kind, const EntryPeriod& period);
    // The stored record in its own period, to be changed in place. False, after "Nincs ilyen
    // tétel!", when there is no such record.
    bool openForModification(domain::childcare::ChildcareKind kind, const domain::RecordKey& key);
    // The stored record's values as a new record of the open period with its next serial.
    bool openForCorrection(domain::childcare::ChildcareKind kind, const domain::RecordKey& key,
                           const EntryPeriod& open);

    // A record was stored since the form was opened (the opener of a correction reads it).
    bool stored() const { return stored_; }
    // The record as the fields and the form state hold it.
    domain::childcare::ChildcareRecord record() const;
    int serial() const { return key_.sorszam; }
    int napok() const { return napok_; }
    ChildcareFields& fields() { return *fields_; }

protected:
    void done(int result) override;

private:
    void buildHeader(QWidget* header);
    void showHeader(const EntryPeriod& header);
    void setMode(domain::childcare::ChildcareKind kind, domain::EntryMode mode);
    void activate();
    void resetEntryForm();
    void clearFields();
    // The stored record, or nothing after "Nincs ilyen tétel!".
    std::optional<domain::childcare::ChildcareRecord>
    loadStored(domain::childcare::ChildcareKind kind, const domain::RecordKey& key);
    void store();
    bool checkRecord(const domain::childcare::ChildcareRecord& rec);
    void informStoreFailed();

    // The field rules and the clicks that send the focus elsewhere (TfrmgyRules.cpp).
    void installRules();
    bool apply(QWidget* field, const domain::childcare::FieldOutcome& outcome);
    void inform(const std::string& text);
    bool leaveTaj();
    bool leaveChildTaj();
    bool leaveStatus();
    bool leavePaymentEnd();
    bool leaveCalculationMode();
    bool leaveDailyBase(int which);
    bool leaveWholeAmount();
    bool leaveQuarterAmount();
    void lookUpPerson();

    store::Database& db_;
    std::unique_ptr<ChildcareFields> fields_;
    QLabel* label31_; // year
    QLabel* label30_; // quarter name
    QLabel* label3_;  // registration number
    QLabel* label29_; // serial
    QLabel* panel9_;  // "CSED" / "GYED, ÖFD"
    QLabel* tip_;     // "T" / "G"
    QTabWidget* pc1_;
    ErrorPage* ts4_;
    QPushButton* btnrogz_;
    QPushButton* btnbezar_;
    CloseGuard* guard_;
    FieldExitRules* rules_;
    EnterNavigator* navigator_;

    domain::childcare::ChildcareKind kind_ = domain::childcare::ChildcareKind::Csed;
    domain::EntryMode mode_ = domain::EntryMode::New;
    domain::RecordKey key_; // the header: the period and the serial shown
    std::optional<domain::RecordKey> corrected_;
    domain::RecordKey withdrawn_; // the record a correction withdraws
    int napok_ = 0;
    domain::childcare::Mode4Limits mode4_;
    bool stored_ = false;
};

} // namespace dornave::ui
