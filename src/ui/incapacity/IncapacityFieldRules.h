#pragma once

#include "domain/incapacity/EntryFieldRules.h"

#include <QObject>
#include <QString>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

class FieldExitRules;
class IncapacityFields;
class Tfeorok;

// The incapacity entry form's field rules at work: domain::LeaveIncapacityField decides, this
// shows its messages, puts its values into the fields and enables them; the TAJ and FEOR fields
// look their values up in the store.
class IncapacityFieldRules : public QObject {
    Q_OBJECT

public:
    // `exit` is the control whose focus skips every rule (the close button).
    IncapacityFieldRules(IncapacityFields& fields, store::Database& db, QWidget* window,
                         QWidget* exit);

    // The form's current period and serial: its year decides the 2016 rule, its quarter end the
    // latest date.
    void setKey(const domain::RecordKey& key);
    // A loaded record: the fields its type, category, activity and character enable, the
    // distributable days, and no expected amount from an earlier record.
    void loaded();
    // An empty form for the next record: no category chosen yet, and no expected amount from the
    // record before.
    void newRecord();
    // The distributable days shown again from the dates and day counts, when they fit.
    void recomputeDistributableDays();

private:
    void addRules(FieldExitRules* rules);
    void addClickGuards();
    void addListActions();

    bool leaveTaj();
    bool lookupFeorCode();
    bool leave(domain::IncapacityField field);

    domain::IncapacityForm form() const;
    void show(const domain::IncapacityForm& form, const domain::IncapacityForm& before);
    void onCategoryChosen();
    void onCharacterChosen();
    void updateBenefitTypeDigits();

    IncapacityFields& f_;
    store::Database& db_;
    QWidget* window_;
    Tfeorok* feorok_;
    domain::RecordKey key_;
    std::optional<int> chosenCategory_;
    std::optional<std::int64_t> lastExpected_;
};

} // namespace dornave::ui
