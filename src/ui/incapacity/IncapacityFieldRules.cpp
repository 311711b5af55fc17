#include "ui/incapacity/IncapacityFieldRules.h"

#include "domain/common/Digits.h"
#include "domain/common/Period.h"
#include "domain/incapacity/ExpectedSickPay.h"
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
#include <QLabel>

namespace dornave::ui {

namespace {

const QString Zero = QStringLiteral("0");
const QString Required = QStringLiteral("A mező kitöltése kötelező");
const QString NotAllowed = QStringLiteral("Nem megengedett érték!");
const QString DateError = QStringLiteral("Dátumhiba!");

// Rules that compare dates as their "yyyy.mm.dd" texts; the empty field sorts first.
const QString LastOldBenefitTypes = QStringLiteral("2014.12.31");
const QString FirstEndangeredPregnancy = QStringLiteral("2011.05.01");
const QString PassiveRightFrom = QStringLiteral("1900.06.30");

const QDate WarnStartBefore(2020, 1, 1);
const QDate EarliestEnd(2022, 1, 1);

constexpr domain::Filler MostUsualDailyBase = 30'000'000; // 300 000 forints
constexpr domain::Filler LeastUsualDailyBase = 10'000;    // 100 forints

int Days(const QLineEdit* field) {
    return int(domain::ParseDigits(field->text().toStdString()).value_or(0));
}

void ZeroIfEmpty(QLineEdit* field) {
    if (field->text().isEmpty())
        field->setText(Zero);
}

bool HasBlank(const DateEdit* field) {
    return field->dateText().contains(u' ');
}

std::optional<QDate> ValidDate(const DateEdit* field) {
    const DateRead read = field->read();
    if (read.state != DateRead::State::Valid)
        return std::nullopt;
    return read.date;
}

// Which sick-pay character each category allows (before the exceptions for women, men and dates).
bool AllowedInCategory(int character, int category) {
    switch (character) {
    case 1:
        return category == 4 || category == 5;
    case 2:
        return category == 6;
    case 3:
    case 4:
    case 8:
        return category == 2 || category == 3;
    default:
        return category == 2;
    }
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
    connect(f_.b11, &QLineEdit::textChanged, this, &IncapacityFieldRules::updateBenefitTypeDigits);
    updateBenefitTypeDigits();
}

void IncapacityFieldRules::setPeriod(const QString& ev, int negyed) {
    ev_ = ev;
    negyed_ = negyed;
}

void IncapacityFieldRules::newRecord() {
    chosenCategory_.reset();
    lastExpected_.reset();
}

void IncapacityFieldRules::loaded() {
    chosenCategory_ = f_.category();
    lastExpected_.reset();
    applyEnabling(Left::Loaded);
}

void IncapacityFieldRules::addRules(FieldExitRules* rules) {
    rules->setRule(f_.b5, [this] { return leaveTaj(); });
    rules->setRule(f_.b6, [this] { return f_.sex() || refuse(Required); });
    rules->setRule(f_.b7, [this] {
        const QString year = f_.b7->text();
        return year.size() == 4 && !year.contains(u' ');
    });
    rules->setRule(f_.b8, [this] { return leaveRelationshipType(); });
    rules->setRule(f_.b10, [this] { return leaveCategory(); });
    rules->setRule(f_.b9, [this] { return lookupFeorCode(); });
    rules->setRule(f_.b11, [this] { return leaveStart(); });
    rules->setRule(f_.b12, [this] { return leaveEnd(); });
    rules->setRule(f_.b13, [this] { return leaveSickLeaveDays(); });
    for (QLineEdit* field : {f_.b14, f_.b15, f_.b16})
        rules->setRule(field, [this, field] { return leaveSickPayDays(field); });
    rules->setRule(f_.b17, [this] { return leaveAccidentDays(); });
    rules->setRule(f_.b18, [this] { return leaveSickLeaveAmount(); });
    rules->setRule(f_.b19, [this] { return leaveActivity(); });
    rules->setRule(f_.b27, [this] { return leavePassiveDays(); });
    rules->setRule(f_.b20, [this] { return leaveSickPayCharacter(); });
    rules->setRule(f_.b21, [this] { return leaveChildTaj(); });
    rules->setRule(f_.b22, [this] { return leaveChildBirthDate(); });
    rules->setRule(f_.b23, [this] { return leaveBenefitType(); });
    rules->setRule(f_.b24, [this] { return leaveOtherRelationship(); });
    rules->setRule(f_.b25, [this] { return leaveDailyBase(); });
    rules->setRule(f_.b26, [this] { return leaveGrossSickPay(); });
}

// The end date and the day counts come after a complete start and end date.
void IncapacityFieldRules::addClickGuards() {
    for (QLineEdit* field : {static_cast<QLineEdit*>(f_.b12), static_cast<QLineEdit*>(f_.b13),
                             static_cast<QLineEdit*>(f_.b14), static_cast<QLineEdit*>(f_.b15),
                             static_cast<QLineEdit*>(f_.b16), static_cast<QLineEdit*>(f_.b17)}) {
        OnClick(field, [this] {
            if (HasBlank(f_.b11))
                FocusField(f_.b11);
            else if (HasBlank(f_.b12))
                FocusField(f_.b12);
        });
    }
}

void IncapacityFieldRules::addListActions() {
    connect(f_.b10, &QComboBox::activated, this, &IncapacityFieldRules::onCategoryChosen);
    connect(f_.b20, &QComboBox::activated, this, &IncapacityFieldRules::onCharacterChosen);
}

bool IncapacityFieldRules::leaveTaj() {
    if (!f_.b5->isValid())
        return false;
    if (const auto person = store::NewestPerson(db_, domain::CaseKind::Incapacity, f_.b5->taj())) {
        f_.setSex(person->nem);
        f_.b7->setText(ToQString(person->szul_dat.substr(0, 4)));
        f_.nev->setText(ToQString(person->nev));
    }
    return true;
}

bool IncapacityFieldRules::leaveRelationshipType() {
    const auto type = f_.relationshipType();
    if (!type)
        return refuse(Required);
    if ((type == 5 || type == 6) && ev_ == QLatin1String("2016"))
        return refuse(QStringLiteral("Ez az érték nem választható 2016-ban"));
    applyEnabling(Left::Type);
    return true;
}

bool IncapacityFieldRules::leaveCategory() {
    const auto category = f_.category();
    if (!category)
        return refuse(Required);
    const int type = f_.relationshipType().value_or(0);
    const int c = *category;
    if ((type >= 3 && type <= 8 && (c == 1 || c == 3)) || (type == 17 && (c == 2 || c == 3)) ||
        ((type == 4 || type == 8 || type == 17) && c == 2))
        return refuse(NotAllowed);
    applyEnabling(Left::Category);
    return true;
}

// LookupFeorCode: a code of the table shows its name; any other opens the look-up window. The
// field keeps the focus while no name is shown.
bool IncapacityFieldRules::lookupFeorCode() {
    const QString code = f_.b9->text();
    f_.feorName->clear();
    if (code.isEmpty() && !f_.categoryIn({4, 5, 6}))
        return true;
    if (const auto name = store::ReferenceRepository(db_).feorName(code)) {
        f_.feorName->setText(*name);
    } else if (const auto chosen = feorok_->choose(code)) {
        f_.b9->setText(chosen->code);
        f_.feorName->setText(chosen->name);
    }
    return !f_.feorName->text().isEmpty();
}

bool IncapacityFieldRules::leaveStart() {
    const DateRead read = f_.b11->read();
    if (read.state == DateRead::State::Invalid)
        return refuse(DateError);
    if (read.state != DateRead::State::Valid)
        return false;
    if (read.date < WarnStartBefore)
        inform(QStringLiteral("A dátum kissebb, mint 2020!"));
    return read.date <= quarterEnd();
}

bool IncapacityFieldRules::leaveEnd() {
    const DateRead read = f_.b12->read();
    if (read.state == DateRead::State::Invalid)
        return refuse(DateError);
    if (read.state != DateRead::State::Valid)
        return false;
    const auto from = start();
    if (read.date < EarliestEnd || (from && read.date < *from) || read.date > quarterEnd())
        return false;
    if (!recomputeDistributableDays()) {
        for (QLineEdit* field : {f_.b13, f_.b14, f_.b15, f_.b16})
            field->setText(Zero);
        f_.enap->setText(QString::number(calendarDays()));
    }
    if (f_.categoryIn({4, 5, 6}))
        f_.b17->setText(f_.enap->text());
    return true;
}

bool IncapacityFieldRules::leaveSickLeaveDays() {
    ZeroIfEmpty(f_.b13);
    const auto from = start();
    if (!from)
        return true;
    if (Days(f_.b13) == 0 && f_.categoryIn({1, 3}))
        return refuse(NotAllowed);
    if (!recomputeDistributableDays())
        return refuse(NotAllowed);
    const auto to = end();
    const int most = to && to->year() != from->year() ? 30 : 15;
    return Days(f_.b13) <= most || refuse(NotAllowed);
}

bool IncapacityFieldRules::leaveSickPayDays(QLineEdit* field) {
    ZeroIfEmpty(field);
    return recomputeDistributableDays() || refuse(NotAllowed);
}

bool IncapacityFieldRules::leaveAccidentDays() {
    ZeroIfEmpty(f_.b17);
    return Days(f_.b17) <= calendarDays() || refuse(NotAllowed);
}

bool IncapacityFieldRules::leaveSickLeaveAmount() {
    ZeroIfEmpty(f_.b18);
    return Days(f_.b18) == 0 || Days(f_.b13) != 0 || refuse(NotAllowed);
}

bool IncapacityFieldRules::leaveActivity() {
    if (f_.categoryIn({1})) {
        f_.b19->setCurrentIndex(-1);
        enablePassiveDays();
        return true;
    }
    const auto activity = f_.activity();
    if (!activity && f_.categoryIn({2, 3, 4, 5, 6}))
        return refuse(Required);
    if (f_.categoryIn({2, 3}) && (activity == 2 || activity == 3) &&
        startText() > PassiveRightFrom) {
        inform(QStringLiteral("Passzív jogú ellátás, csak baleseti táppénz esetén lehet!"));
        f_.b19->setCurrentIndex(-1);
        for (QLineEdit* field : {f_.b14, f_.b15, f_.b16})
            field->setText(Zero);
        recomputeDistributableDays();
        enablePassiveDays();
        return false;
    }
    enablePassiveDays();
    return true;
}

bool IncapacityFieldRules::leavePassiveDays() {
    if (f_.activity() != 3) {
        f_.b27->clear();
        return true;
    }
    if (f_.b27->text().isEmpty())
        return refuse(Required);
    const int passive = Days(f_.b27);
    if (passive == 0)
        return refuse(QStringLiteral("A mező nem lehet 0 !"));
    const int paid = Days(f_.b14) + Days(f_.b15) + Days(f_.b16) + Days(f_.b17);
    if (f_.categoryIn({1, 2, 3}) && passive >= paid)
        return refuse(QStringLiteral("A napok száma nagyobb a megengedettnél!"));
    return true;
}

bool IncapacityFieldRules::leaveSickPayCharacter() {
    if (f_.categoryIn({1}))
        f_.b20->setCurrentIndex(-1);
    if (const auto character = f_.sickPayCharacter()) {
        const int c = *character;
        const int category = f_.category().value_or(0);
        bool allowed = AllowedInCategory(c, category) || (category == 2 && f_.sex() == 2);
        if ((c == 9 && startText() < FirstEndangeredPregnancy) || (c == 6 && f_.sex() == 1))
            allowed = false;
        if (!allowed)
            return refuse(NotAllowed);
    }
    enableChildFields();
    return true;
}

bool IncapacityFieldRules::leaveChildTaj() {
    if (f_.sickPayCharacter() != 5) {
        f_.b21->setTaj(QString());
        return true;
    }
    return f_.b21->isBlank() || f_.b21->isValid();
}

bool IncapacityFieldRules::leaveChildBirthDate() {
    if (f_.sickPayCharacter() != 5) {
        f_.b22->setText(DateEdit::EmptyText);
        return true;
    }
    const DateRead read = f_.b22->read();
    if (read.state == DateRead::State::Invalid)
        return refuse(DateError);
    if (read.state != DateRead::State::Valid)
        return false;
    const auto from = start();
    if (read.date > QDate::currentDate() ||
        (from && (read.date < from->addYears(-13) || read.date > *from)))
        return refuse(QStringLiteral("Nem megfelelő a gyermek születési dátuma!"));
    return true;
}

bool IncapacityFieldRules::leaveBenefitType() {
    if (f_.categoryIn({1})) {
        f_.b23->clear();
        return true;
    }
    const QString type = f_.b23->text();
    if (type.isEmpty() && f_.categoryIn({2, 3, 4, 5, 6}))
        return refuse(Required);
    const QString from = startText();
    const bool oldTypes = from <= LastOldBenefitTypes;
    const auto character = f_.sickPayCharacter();
    if (character == 1 || character == 2) {
        if (oldTypes && type != QLatin1String("6")) {
            inform(QStringLiteral("A mező értéke csak 6-os lehet"));
            f_.b23->setText(QStringLiteral("6"));
            return true;
        }
        if (!oldTypes && type != QLatin1String("1") && type != QLatin1String("2"))
            return refuse(QStringLiteral("A mező értéke csak 1 vagy 2 lehet"));
    }
    if (f_.categoryIn({2, 3}) && oldTypes && type == QLatin1String("6")) {
        inform(QStringLiteral("A mező értéke nem lehet 6-os!"));
        f_.b23->clear();
        return false;
    }
    return true;
}

bool IncapacityFieldRules::leaveOtherRelationship() {
    if (f_.categoryIn({1})) {
        f_.b24->clear();
        return true;
    }
    return !f_.b24->text().isEmpty() || refuse(QStringLiteral("A mező kitöltése kötelező!"));
}

bool IncapacityFieldRules::leaveDailyBase() {
    if (f_.categoryIn({1})) {
        f_.b25->setText(DailyBaseEdit::Zero);
        return true;
    }
    if (!f_.b25->normalise())
        return refuse(QStringLiteral("Hibás szerkezet"));
    const domain::Filler base = f_.b25->value().value_or(0);
    if (base > MostUsualDailyBase)
        inform(QStringLiteral("A táppénz alapja nagyobb, mint 300.000!"));
    else if (base < LeastUsualDailyBase)
        inform(QStringLiteral("A táppénz alapja kisebb, mint 100!"));
    return true;
}

bool IncapacityFieldRules::leaveGrossSickPay() {
    ZeroIfEmpty(f_.b26);
    const domain::ExpectedSickPayResult result =
        domain::CheckExpectedSickPay(f_.record(), f_.b26->text().toStdString(), lastExpected_);
    if (result.resetDailyBase)
        f_.b25->setText(DailyBaseEdit::Zero);
    lastExpected_ = result.expected;
    for (const std::string& warning : result.warnings)
        inform(QString::fromStdString(warning));
    return true;
}

void IncapacityFieldRules::applyEnabling(Left left) {
    const bool reset = left != Left::Loaded;
    const auto type = f_.relationshipType();
    const bool sickLeaveType = type && (*type == 1 || *type == 2 || *type == 9 || *type == 16 ||
                                        *type == 17 || *type == 18);
    const bool sickLeave = f_.categoryIn({1, 3}) && sickLeaveType;
    f_.b13->setEnabled(sickLeave);
    if (!sickLeave && left == Left::Category)
        f_.b13->setText(Zero);

    const bool sickPay = f_.categoryIn({2, 3});
    for (QLineEdit* field : {f_.b14, f_.b15, f_.b16}) {
        field->setEnabled(sickPay);
        if (!sickPay && reset)
            field->setText(Zero);
    }
    const bool amount = f_.categoryIn({1, 3});
    f_.b18->setEnabled(amount);
    if (!amount && reset)
        f_.b18->setText(Zero);

    const bool accident = f_.categoryIn({4, 5, 6});
    f_.b17->setEnabled(accident);
    if (reset && !accident)
        f_.b17->setText(Zero);
    else if (reset && end())
        f_.b17->setText(f_.enap->text());

    if (left == Left::Category) {
        f_.b9->clear();
        f_.feorName->clear();
    }
    f_.b9->setEnabled(accident);

    if (left == Left::Loaded) {
        f_.b21->setEnabled(f_.sickPayCharacter() == 5);
        f_.b22->setEnabled(f_.sickPayCharacter() == 5);
        f_.b27->setEnabled(f_.activity() == 3);
    }
}

void IncapacityFieldRules::enableChildFields() {
    const bool child = f_.sickPayCharacter() == 5;
    f_.b21->setEnabled(child);
    f_.b22->setEnabled(child);
    if (!child) {
        f_.b21->setTaj(QString());
        f_.b22->setText(DateEdit::EmptyText);
    }
}

void IncapacityFieldRules::enablePassiveDays() {
    const bool passive = f_.activity() == 3;
    f_.b27->setEnabled(passive);
    if (!passive)
        f_.b27->clear();
}

void IncapacityFieldRules::onCategoryChosen() {
    if (f_.category() == chosenCategory_)
        return;
    chosenCategory_ = f_.category();
    for (QLineEdit* field : {f_.b13, f_.b14, f_.b15, f_.b16, f_.b17})
        field->setText(Zero);
    if (start() && end())
        f_.enap->setText(QString::number(calendarDays()));
}

void IncapacityFieldRules::onCharacterChosen() {
    if (f_.category())
        return;
    f_.b20->setCurrentIndex(-1);
    f_.moveTo(f_.b10);
}

void IncapacityFieldRules::updateBenefitTypeDigits() {
    f_.b23->setDigitRange('1', startText() <= LastOldBenefitTypes ? '7' : '5');
}

bool IncapacityFieldRules::recomputeDistributableDays() {
    const int sickPay = Days(f_.b14) + Days(f_.b15) + Days(f_.b16);
    const int taken = Days(f_.b13) + sickPay;
    const int calendar = calendarDays();
    if (sickPay >= 367 || taken > calendar)
        return false;
    f_.enap->setText(QString::number(calendar - taken));
    return true;
}

int IncapacityFieldRules::calendarDays() const {
    const auto from = start();
    const auto to = end();
    if (!from || !to)
        return 0;
    return int(from->daysTo(*to)) + 1;
}

std::optional<QDate> IncapacityFieldRules::start() const {
    return ValidDate(f_.b11);
}

std::optional<QDate> IncapacityFieldRules::end() const {
    return ValidDate(f_.b12);
}

QString IncapacityFieldRules::startText() const {
    return f_.b11->dateText();
}

QDate IncapacityFieldRules::quarterEnd() const {
    const std::string_view end = domain::QuarterEnd(negyed_);
    return QDate::fromString(ev_ + u'.' + QString::fromLatin1(end.data(), qsizetype(end.size())),
                             QStringLiteral("yyyy.MM.dd"));
}

bool IncapacityFieldRules::refuse(const QString& message) {
    inform(message);
    return false;
}

void IncapacityFieldRules::inform(const QString& message) {
    MessageBox::inform(window_, MessageBox::Caption::Informacio, message);
}

} // namespace dornave::ui
