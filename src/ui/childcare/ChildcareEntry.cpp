#include "ui/childcare/ChildcareEntry.h"

#include "ui/childcare/Tfrmgy.h"

namespace dornave::ui {

namespace {

domain::childcare::ChildcareKind ChildcareKindOf(domain::CaseKind kind) {
    Q_ASSERT(kind != domain::CaseKind::Incapacity);
    return kind == domain::CaseKind::Csed ? domain::childcare::ChildcareKind::Csed
                                          : domain::childcare::ChildcareKind::Gyed;
}

} // namespace

void EnterChildcareRecords(store::Database& db, domain::CaseKind kind, const EntryPeriod& period,
                           QWidget* parent) {
    Tfrmgy form(db, parent);
    form.openForNew(ChildcareKindOf(kind), period);
    form.exec();
}

bool ModifyChildcareRecord(store::Database& db, domain::CaseKind kind, const QString& ev,
                           const QString& negyed, int sorszam, QWidget* parent) {
    Tfrmgy form(db, parent);
    if (!form.openForModification(ChildcareKindOf(kind), ev, negyed, sorszam))
        return false;
    form.exec();
    return form.stored();
}

bool CorrectChildcareRecord(store::Database& db, domain::CaseKind kind, const QString& ev,
                            const QString& negyed, int sorszam, const EntryPeriod& open,
                            QWidget* parent) {
    Tfrmgy form(db, parent);
    if (!form.openForCorrection(ChildcareKindOf(kind), ev, negyed, sorszam, open))
        return false;
    form.exec();
    return form.stored();
}

} // namespace dornave::ui
