/*
 * Applies the domain's field rules to the widgets of the incapacity entry form. Leaving a field,
 * choosing a category and loading a record take the same path: form() reads the widgets and the
 * remembered values into a snapshot, a domain function returns the resulting form, and show()
 * writes the differences back. key_, chosenCategory_ and lastExpected_ hold what no widget shows.
 * For a stored record, setKey() and the filling of the fields come before loaded(), because form()
 * reads both.
 */
#include "ui/incapacity/IncapacityFieldRules.h"

#include "store/QtText.h"
#include "store/RecordColumns.h"
#include "store/ReferenceRepository.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/TajEdit.h"
#include "ui/incapacity/IncapacityFields.h"
#include "ui/incapacity/Tfeorok.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

namespace dornave::ui {

using domain::IncapacityField;
using domain::IncapacityForm;

namespace {

domain::Date Today() {
    const QDate today = QDate::currentDate();
    // The chrono month and day are built from unsigned, and brace initialisation would refuse Qt's
    // int without the casts.
    return domain::Date{std::chrono::year{today.year()},
                        std::chrono::month{static_cast<unsigned>(today.month())},
                        std::chrono::day{static_cast<unsigned>(today.day())}};
}

} // namespace

IncapacityFieldRules::IncapacityFieldRules(IncapacityFields& fields, store::Database& db,
                                           QWidget* window, QWidget* exit)
    : QObject(window), f_(fields), db_(db), window_(window), feorok_(new Tfeorok(db, window)) {
    auto* rules = new FieldExitRules(window);
    rules->addExit(exit);
    addRules(rules);
    addClickGuards();
    addListActions();
    // The highest benefit type is worked out again whenever the start date changes. The direct
    // call below covers the text already in the field, for which no signal comes.
    connect(f_.b11, &QLineEdit::textChanged, this, &IncapacityFieldRules::updateBenefitTypeDigits);
    updateBenefitTypeDigits();
}

void IncapacityFieldRules::setKey(const domain::RecordKey& key) {
    key_ = key;
}

void IncapacityFieldRules::newRecord() {
    // Drops only the remembered values; the widgets are emptied by IncapacityFields::reset().
    chosenCategory_.reset();
    lastExpected_.reset();
}

void IncapacityFieldRules::loaded() {
    // The record is read back from the widgets, so they must already show it.
    const IncapacityForm before = form();
    show(domain::LoadedForm(before.record), before);
}

void IncapacityFieldRules::recomputeDistributableDays() {
    // Without a result the number shown stays as it is.
    if (const auto days = domain::RecomputedDistributableDays(f_.record()))
        f_.enap->setText(QString::number(*days));
}

void IncapacityFieldRules::addRules(FieldExitRules* rules) {
    rules->setRule(f_.b5, [this] { return leaveTaj(); });
    rules->setRule(f_.b9, [this] { return lookupFeorCode(); });
    // b5 and b9 have look-ups of their own above. The fields listed here share leave(), which
    // tells the domain rule which field is being left.
    const std::pair<QWidget*, IncapacityField> fields[] = {
        {f_.b6, IncapacityField::nem},           {f_.b7, IncapacityField::szul_ev},
        {f_.b8, IncapacityField::bizt_jogv_tip}, {f_.b10, IncapacityField::ker_kat},
        {f_.b11, IncapacityField::ker_kezd},     {f_.b12, IncapacityField::ker_veg},
        {f_.b13, IncapacityField::betegszab},    {f_.b14, IncapacityField::hatvan},
        {f_.b15, IncapacityField::hetven},       {f_.b16, IncapacityField::korhazi},
        {f_.b17, IncapacityField::baleseti},     {f_.b18, IncapacityField::szamf_ossz},
        {f_.b19, IncapacityField::akt_passz},    {f_.b27, IncapacityField::passz_nap},
        {f_.b20, IncapacityField::tap_jel},      {f_.b21, IncapacityField::gy_taj},
        {f_.b22, IncapacityField::gy_szul_dat},  {f_.b23, IncapacityField::ell_tip},
        {f_.b24, IncapacityField::egyeb_jogv},   {f_.b25, IncapacityField::tap_alap},
        {f_.b26, IncapacityField::tp_osszeg},
    };
    // The lambda holds its own copy of field, since the table is local and gone by the time a rule
    // runs.
    for (const auto& [widget, field] : fields)
        rules->setRule(widget, [this, field = field] { return leave(field); });
}

// The end date and the day counts come after a complete start and end date.
void IncapacityFieldRules::addClickGuards() {
    for (QLineEdit* field : {static_cast<QLineEdit*>(f_.b12), static_cast<QLineEdit*>(f_.b13),
                             static_cast<QLineEdit*>(f_.b14), static_cast<QLineEdit*>(f_.b15),
                             static_cast<QLineEdit*>(f_.b16), static_cast<QLineEdit*>(f_.b17)}) {
        // A blank in the text marks an incomplete date. The start date is tested first; once it is
        // complete, a click on b12 while b12 itself is incomplete just keeps the focus there.
        OnClick(field, [this] {
            if (f_.b11->dateText().contains(u' '))
                FocusField(f_.b11);
            else if (f_.b12->dateText().contains(u' '))
                FocusField(f_.b12);
        });
    }
}

void IncapacityFieldRules::addListActions() {
    // activated comes from a choice by the user and not from setCurrentIndex(), so values written
    // by show() do not run these handlers.
    connect(f_.b10, &QComboBox::activated, this, &IncapacityFieldRules::onCategoryChosen);
    connect(f_.b20, &QComboBox::activated, this, &IncapacityFieldRules::onCharacterChosen);
}

// A TAJ that the field accepts fills the person in from the newest record with it.
bool IncapacityFieldRules::leaveTaj() {
    if (!f_.b5->isValid())
        return false;
    // A valid TAJ with no stored person is accepted too; sex, birth year and name then stay as
    // they are.
    if (const auto person = store::NewestPerson(db_, domain::CaseKind::Incapacity, f_.b5->taj())) {
        f_.setSex(person->nem);
        // Only the first four characters, the year, are used. substr() from position 0 does not
        // throw on a shorter text but returns what there is.
        f_.b7->setText(ToQString(person->szul_dat.substr(0, 4)));
        f_.nev->setText(ToQString(person->nev));
    }
    return true;
}

// LookupFeorCode: a code of the table shows its name; any other opens the look-up window. The
// field keeps the focus while no name is shown.
bool IncapacityFieldRules::lookupFeorCode() {
    const QString code = f_.b9->text();
    // Cleared first, so that the test at the end tells whether this pass found a name. If the
    // look-up window gives no choice, the label stays empty and the result is false.
    f_.feorName->clear();
    if (!domain::FeorCodeNeeded(form()))
        return true;
    if (const auto name = store::ReferenceRepository(db_).feorName(code)) {
        f_.feorName->setText(*name);
    } else if (const auto chosen = feorok_->choose(code)) {
        f_.b9->setText(chosen->code);
        f_.feorName->setText(chosen->name);
    }
    return !f_.feorName->text().isEmpty();
}

bool IncapacityFieldRules::leave(IncapacityField field) {
    const IncapacityForm before = form();
    const domain::IncapacityFieldExit exit = domain::LeaveIncapacityField(field, before, Today());
    // The messages come before the new values, and the values are shown even when the rule refuses
    // to let the field go.
    for (const std::string& message : exit.messages)
        MessageBox::inform(window_, MessageBox::Caption::Informacio, ToQString(message));
    show(exit.form, before);
    return !exit.refused;
}

IncapacityForm IncapacityFieldRules::form() const {
    IncapacityForm form;
    form.record = f_.record();
    form.record.key = key_;
    form.enap = f_.enap->text().toInt();
    // The order must follow the members of Enabled; two swapped entries would compile unnoticed.
    // b14 answers for b14 to b16 and b21 for b21 and b22, which show() switches together.
    form.enabled = {f_.b13->isEnabled(), f_.b14->isEnabled(), f_.b17->isEnabled(),
                    f_.b18->isEnabled(), f_.b9->isEnabled(),  f_.b21->isEnabled(),
                    f_.b27->isEnabled()};
    form.chosenCategory = chosenCategory_;
    form.lastExpected = lastExpected_;
    return form;
}

// Only what the rule changed: the fields the user is about to work in keep their state.
void IncapacityFieldRules::show(const IncapacityForm& form, const IncapacityForm& before) {
    f_.show(form.record, &before.record);
    if (form.enap != before.enap)
        f_.enap->setText(QString::number(form.enap));
    const IncapacityForm::Enabled& on = form.enabled;
    const IncapacityForm::Enabled& was = before.enabled;
    const auto enable = [](bool now, bool then, std::initializer_list<QWidget*> fields) {
        if (now != then)
            for (QWidget* field : fields)
                field->setEnabled(now);
    };
    enable(on.betegszab, was.betegszab, {f_.b13});
    enable(on.sickPayDays, was.sickPayDays, {f_.b14, f_.b15, f_.b16});
    enable(on.baleseti, was.baleseti, {f_.b17});
    enable(on.szamf_ossz, was.szamf_ossz, {f_.b18});
    enable(on.feor_kod, was.feor_kod, {f_.b9});
    enable(on.child, was.child, {f_.b21, f_.b22});
    enable(on.passz_nap, was.passz_nap, {f_.b27});
    // These two have no widget to live in, so they are kept here for the next snapshot.
    lastExpected_ = form.lastExpected;
    chosenCategory_ = form.chosenCategory;
}

void IncapacityFieldRules::onCategoryChosen() {
    const IncapacityForm before = form();
    show(domain::ChooseCategory(before), before);
}

void IncapacityFieldRules::onCharacterChosen() {
    if (!domain::CharacterNeedsCategory(form()))
        return;
    // The choice is undone before moveTo() turns back to the page that holds b10.
    f_.b20->setCurrentIndex(-1);
    f_.moveTo(f_.b10);
}

void IncapacityFieldRules::updateBenefitTypeDigits() {
    // Digits from 1 up to the highest type the domain gives for the fields as they stand.
    f_.b23->setDigitRange('1', domain::HighestBenefitType(f_.record()));
}

} // namespace dornave::ui
