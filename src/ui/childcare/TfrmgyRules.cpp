// The field rules of the childcare entry form: what leaving each field checks, and the clicks
// that send the user to a field that must come first.
#include "ui/childcare/Tfrmgy.h"

#include "domain/childcare/AmountChecks.h"
#include "domain/childcare/CalculationModeExit.h"
#include "domain/childcare/DailyBases.h"
#include "store/QtText.h"
#include "store/RecordColumns.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/FieldColours.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/TajEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include <functional>

namespace dornave::ui {

namespace dc = domain::childcare;
using dc::ChildcareKind;
using dc::ChildcareRecord;
using dc::FieldOutcome;

namespace {

using Rule = FieldOutcome (*)(const ChildcareRecord&);

} // namespace

void Tfrmgy::inform(const std::string& text) {
    MessageBox::inform(this, MessageBox::Caption::Informacio, QString::fromStdString(text));
}

// Shows the outcome's messages one after another, then colours the field, then answers whether the
// focus may leave. Colour and answer come from separate questions, faultyShown() and refused(), so
// neither can be derived from the other.
bool Tfrmgy::apply(QWidget* field, const FieldOutcome& outcome) {
    for (const std::string& message : outcome.messages)
        inform(message);
    if (outcome.faultyShown())
        FieldColours::markFaulty(field);
    else
        FieldColours::markAccepted(field);
    return !outcome.refused();
}

void Tfrmgy::installRules() {
    ChildcareFields& f = *fields_;
    // The record is built when the field is left, not when the rule is installed, so each check
    // sees the current values of the whole form. The lambdas below hold a reference to *fields_,
    // so that object must not be replaced while they are installed.
    const auto simple = [this](QWidget* field, Rule rule) {
        rules_->setRule(field, [this, field, rule] { return apply(field, rule(record())); });
    };
    rules_->setRule(f.metaj, [this] { return leaveTaj(); });
    rules_->setRule(f.megytaj, [this] { return leaveChildTaj(); });
    rules_->setRule(f.estatus, [this] { return leaveStatus(); });
    simple(f.meev, &dc::LeaveClaimantBirth);
    simple(f.cbnem, &dc::LeaveSex);
    simple(f.cbjogvtip, &dc::LeaveInsuranceType);
    simple(f.ejogvszam, &dc::LeaveOtherRelationship);
    simple(f.megyvd, &dc::LeaveExpectedBirth);
    simple(f.megyszuldat, &dc::LeaveChildBirth);
    simple(f.mefolykezd, &dc::LeavePaymentStart);
    rules_->setRule(f.mefolyveg, [this] { return leavePaymentEnd(); });
    simple(f.eujra, &dc::LeaveRestart);
    simple(f.extra, &dc::LeaveBenefitType);
    simple(f.iker, &dc::LeaveTwin);
    simple(f.munkak, &dc::LeaveWorkStart);
    rules_->setRule(f.etip, [this] { return leaveCalculationMode(); });
    rules_->setRule(f.enapi, [this] { return leaveDailyBase(1); });
    rules_->setRule(f.enapi2, [this] { return leaveDailyBase(2); });
    rules_->setRule(f.enapi3, [this] { return leaveDailyBase(3); });
    rules_->setRule(f.ebio, [this] { return leaveWholeAmount(); });
    rules_->setRule(f.ebno, [this] { return leaveQuarterAmount(); });
    // No check belongs to this field; leaving it only gives it the accepted colour.
    rules_->setRule(f.evto, [field = f.evto] {
        FieldColours::markAccepted(field);
        return true;
    });

    // Leaving towards "Bezár" checks nothing; nor do the TAJ and the whole-period amount when the
    // user goes to the quarterly amount.
    rules_->addExit(btnbezar_);
    rules_->addExitFor(f.metaj, f.ebno);
    rules_->addExitFor(f.ebio, f.ebno);

    connect(f.cbvissza, &QCheckBox::toggled, this,
            [&f](bool checked) { f.setAvailable(f.evto, checked); });
    // textEdited fires only for the user's typing, not for setText(), so code that fills the mode
    // leaves the daily bases alone, while a mode changed by hand sets all three back to zero.
    connect(f.etip, &QLineEdit::textEdited, this, [&f] {
        for (DailyBaseEdit* base : {f.enapi, f.enapi2, f.enapi3})
            base->setText(DailyBaseEdit::Zero);
    });

    SelectAllOnClick(f.metaj);
    SelectAllOnClick(f.megytaj);
    SelectAllOnClick(f.evto);
    SelectAllOnClick(f.ebio);
    // Keeps the line edit's own menu from opening, so a right click gives only the message below.
    f.estatus->setContextMenuPolicy(Qt::NoContextMenu);
    OnClick(
        f.estatus,
        [this] {
            MessageBox::inform(this, MessageBox::Caption::None,
                               QStringLiteral("Nem megengedett művelet!"));
        },
        Qt::RightButton);
    // A click into a field whose prerequisite is missing sends the user there first; the field
    // itself was not worked in, so its rule does not run on the way.
    const auto redirect = [this](QWidget* clicked, QWidget* first, std::function<bool()> when) {
        rules_->addExitFor(clicked, first);
        OnClick(clicked, [first, when = std::move(when)] {
            if (when())
                FocusField(first);
        });
    };
    // Index -1 means nothing is chosen. A disabled box could not take the focus, so in that case
    // the click stays where it is.
    redirect(f.meev, f.cbnem, [&f] { return f.cbnem->currentIndex() < 0 && f.cbnem->isEnabled(); });
    // Only an empty birth date redirects; one that is partly typed or wrong does not. The payment
    // end below is stricter and redirects until the payment start is valid.
    redirect(f.mefolykezd, f.megyszuldat,
             [&f] { return f.megyszuldat->read().state == DateRead::State::Empty; });
    redirect(f.mefolyveg, f.mefolykezd,
             [&f] { return f.mefolykezd->read().state != DateRead::State::Valid; });
    redirect(f.enapi, f.eujra, [&f] {
        if (f.eujra->text() == QLatin1String("0"))
            return true;
        // A normalised base fills all nine characters, so a typed digit finds room only by
        // replacing selected text.
        f.enapi->selectAll();
        return false;
    });
}

namespace {

// A complete TAJ turns green when valid, yellow when not; an incomplete one just keeps the focus.
bool AcceptTaj(TajEdit* taj) {
    if (!taj->isComplete())
        return false;
    if (!taj->isValid()) {
        FieldColours::markFaulty(taj);
        return false;
    }
    FieldColours::markAccepted(taj);
    return true;
}

} // namespace

// The lookup needs a valid TAJ and runs each time this rule accepts one, so a person found again
// overwrites a name and a date of birth edited by hand.
bool Tfrmgy::leaveTaj() {
    if (!AcceptTaj(fields_->metaj))
        return false;
    lookUpPerson();
    return true;
}

bool Tfrmgy::leaveChildTaj() {
    return AcceptTaj(fields_->megytaj);
}

// The newest record of the person fills the name and the date of birth, and in GYED mode the sex
// where the record has it: first among the records of the form's own kind, then of the other
// childcare kind, and, while the name is still empty, among the incapacity records.
void Tfrmgy::lookUpPerson() {
    ChildcareFields& f = *fields_;
    const QString taj = f.metaj->taj();
    const bool gyed = kind_ == ChildcareKind::Gyed;
    // True means that a person was found, even one with an empty name; the fields are then already
    // overwritten.
    const auto fillFrom = [&](domain::CaseKind kind, bool withSex) {
        const std::optional<store::Person> person = store::NewestPerson(db_, kind, taj);
        if (!person)
            return false;
        f.nev->setText(ToQString(person->nev));
        f.meev->setText(ToQString(person->szul_dat));
        // The record counts the sexes from 1 and the box from 0, so a stored 1 selects index 0; a
        // missing value clears the selection.
        if (withSex)
            f.cbnem->setCurrentIndex(person->nem ? *person->nem - 1 : -1);
        return true;
    };
    const domain::CaseKind own = dc::CaseKindOf(kind_);
    const domain::CaseKind other = gyed ? domain::CaseKind::Csed : domain::CaseKind::Gyed;
    // The other kind is searched only when the form's own kind has no record of the person, and it
    // never touches the sex.
    if (!fillFrom(own, gyed))
        fillFrom(other, false);
    // Tests the field rather than the search results: a found record without a name still leads
    // here, while a name already in the field ends the search.
    if (f.nev->text().isEmpty())
        fillFrom(domain::CaseKind::Incapacity, gyed);
}

bool Tfrmgy::leaveStatus() {
    ChildcareFields& f = *fields_;
    const FieldOutcome outcome = dc::LeaveStatus(record());
    // A refused status changes no other field. With "2" the end date is closed and emptied, and
    // napok_ goes back to 0 with it; otherwise the count from the removed date would remain.
    if (!outcome.refused()) {
        const bool ongoing = f.estatus->text() == QLatin1String("2");
        f.setAvailable(f.mefolyveg, !ongoing);
        if (ongoing) {
            f.mefolyveg->setText(DateEdit::EmptyText);
            napok_ = 0;
        } else {
            f.setAvailable(f.ebio, true);
        }
    }
    return apply(f.estatus, outcome);
}

bool Tfrmgy::leavePaymentEnd() {
    // The day count is taken over whenever the rule supplies one, even if the outcome is a
    // refusal; without one, napok_ keeps its earlier value.
    const dc::PaymentEndLeave leave = dc::LeavePaymentEndField(record());
    if (leave.napok)
        napok_ = *leave.napok;
    return apply(fields_->mefolyveg, leave.outcome);
}

// Carries the rule's result over to the form: availability, bases and limits first, the verdict on
// the field last. The optional parts, when absent, leave the second and third base or the base
// texts as they are. All this happens even when the mode is refused; only the focus move depends
// on acceptance.
bool Tfrmgy::leaveCalculationMode() {
    ChildcareFields& f = *fields_;
    const dc::CalculationModeOutcome out = dc::LeaveCalculationMode(record());
    f.setAvailable(f.enapi, out.enapiEnabled);
    if (out.enapi23Enabled) {
        f.setAvailable(f.enapi2, *out.enapi23Enabled);
        f.setAvailable(f.enapi3, *out.enapi23Enabled);
    }
    if (out.bases) {
        f.enapi->setText(QString::fromStdString(out.bases->napalap));
        f.enapi2->setText(QString::fromStdString(out.bases->napalap2));
        f.enapi3->setText(QString::fromStdString(out.bases->napalap3));
    }
    mode4_ = out.mode4;
    if (!apply(f.etip, out.field))
        return false;
    // Comes after the availability changes, because a disabled field cannot take the focus. The
    // cast gives both branches one pointer type.
    FocusField(out.focus == dc::CalculationModeOutcome::Focus::Enapi
                   ? static_cast<QWidget*>(f.enapi)
                   : f.ebio);
    return true;
}

// Takes 1 or 2 for the first or second base; any other number means the third.
bool Tfrmgy::leaveDailyBase(int which) {
    ChildcareFields& f = *fields_;
    DailyBaseEdit* const field = which == 1 ? f.enapi : which == 2 ? f.enapi2 : f.enapi3;
    const std::optional<std::string> normalised =
        dc::NormalizeDailyBase(field->text().toStdString());
    if (!normalised)
        return apply(field, {dc::Verdict::Refused, {dc::kDailyBaseStructureError}, true});
    // The normalised text must be in the field before record() is called, so that the check below
    // reads that form and not the raw typing.
    field->setText(QString::fromStdString(*normalised));
    const ChildcareRecord rec = record();
    if (which == 1)
        return apply(field, dc::OutcomeOf(dc::CheckFirstDailyBase(rec)));
    return apply(field, dc::OutcomeOf(which == 2 ? dc::CheckSecondDailyBase(rec)
                                                 : dc::CheckThirdDailyBase(rec)));
}

// An empty amount becomes "0" before the record is built. If the check ends in a question, "no"
// marks the field faulty and keeps the focus, while "yes" goes on to the comparison with the
// quarterly amount.
bool Tfrmgy::leaveWholeAmount() {
    DigitsEdit* const field = fields_->ebio;
    if (field->text().isEmpty())
        field->setText(QStringLiteral("0"));
    const ChildcareRecord rec = record();
    std::optional<dc::CheckVerdict> verdict = dc::CheckWholePeriodAmount(rec);
    if (verdict && verdict->verdict == dc::Verdict::Question) {
        const QString question = QString::fromStdString(verdict->messages.back());
        if (!MessageBox::ask(this, MessageBox::Caption::Figyelmeztetes, question)) {
            FieldColours::markFaulty(field);
            return false;
        }
        // Replaces the answered question, so apply() judges only the result of the second check
        // and does not show the question again.
        verdict = dc::CheckWholeAgainstQuarter(rec);
    }
    return apply(field, dc::OutcomeOf(verdict));
}

bool Tfrmgy::leaveQuarterAmount() {
    DigitsEdit* const field = fields_->ebno;
    if (field->text().isEmpty())
        field->setText(QStringLiteral("0"));
    return apply(field, dc::OutcomeOf(dc::CheckQuarterAmount(record())));
}

} // namespace dornave::ui
