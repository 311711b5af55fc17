/*
 * Three entry points that turn the case kind into a childcare kind and run a Tfrmgy of their own
 * modally.
 */
#include "ui/childcare/ChildcareEntry.h"

#include "ui/childcare/Tfrmgy.h"

namespace dornave::ui {

using domain::childcare::ChildcareKindOf;

void EnterChildcareRecords(store::Database& db, domain::CaseKind kind, const EntryPeriod& period,
                           QWidget* parent) {
    Tfrmgy form(db, parent);
    form.openForNew(ChildcareKindOf(kind), period);
    form.exec();
}

bool ModifyChildcareRecord(store::Database& db, domain::CaseKind kind, const domain::RecordKey& key,
                           QWidget* parent) {
    Tfrmgy form(db, parent);
    // False here means that no record has the key; the form has already said so and is not shown.
    if (!form.openForModification(ChildcareKindOf(kind), key))
        return false;
    form.exec();
    return form.stored();
}

bool CorrectChildcareRecord(store::Database& db, domain::CaseKind kind,
                            const domain::RecordKey& key, const EntryPeriod& open,
                            QWidget* parent) {
    Tfrmgy form(db, parent);
    if (!form.openForCorrection(ChildcareKindOf(kind), key, open))
        return false;
    form.exec();
    // Asked after exec, because the form's own flag, not the dialog result, tells whether the
    // correction was written.
    return form.stored();
}

} // namespace dornave::ui
