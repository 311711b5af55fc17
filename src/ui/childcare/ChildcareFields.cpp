/*
 * Builds the input fields of the childcare form and carries a ChildcareRecord into them and back.
 * The constructor passes each field through add, which puts it in the grid and enters it in order_
 * and labels_; finding, enabling, hiding and relabelling a field all rest on these two. show and
 * read are counterparts over the same fields, so a new field needs a line in both besides its
 * place in the constructor. Values are not judged here: codes, dates and daily bases travel as
 * text, and only the amounts become numbers.
 */
#include "ui/childcare/ChildcareFields.h"

#include "domain/childcare/ChildcareCodes.h"
#include "store/QtText.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/Naming.h"
#include "ui/common/TajEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace dornave::ui {

using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

// The first twelve fields fill the left pair of columns, the others the right: index 11 goes to
// row 11, column 0, and index 12 to row 0, column 2.
constexpr int kLeftRows = 12;

DigitsEdit* CodeEdit(QWidget* parent, char first, char last) {
    auto* edit = new DigitsEdit(parent);
    edit->setDigitRange(first, last);
    edit->setMaxLength(1);
    return edit;
}

// Eight digits give at most 99999999, far within the 64 bits that Amount returns.
DigitsEdit* AmountEdit(QWidget* parent) {
    auto* edit = new DigitsEdit(parent);
    edit->setMaxLength(8);
    return edit;
}

// An empty field is read as 0, because toLongLong gives 0 when there is no number to convert.
std::int64_t Amount(const QLineEdit* edit) {
    return edit->text().toLongLong();
}

QString AmountText(std::int64_t amount) {
    return QString::number(amount);
}

} // namespace

ChildcareFields::ChildcareFields(QWidget* page) : page_(page) {
    auto* grid = new QGridLayout(page);
    // Columns 1 and 3 hold the fields and share the spare width; the labels in 0 and 2 keep their
    // own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int index = 0;
    // The order of these calls decides both the place in the grid and the order Enter follows, so
    // moving a line moves the field in both. The field comes back with its own type and can be
    // assigned straight to its member.
    const auto place = [&](auto* field, const char* name, const QString& label) {
        const int row = index < kLeftRows ? index : index - kLeftRows;
        const int column = index < kLeftRows ? 0 : 2;
        ++index;
        add(field, name, label, row, column);
        return field;
    };
    metaj = place(new TajEdit(page), "metaj", "TAJ:");
    nev = place(new QLineEdit(page), "nev", "NÉV:");
    estatus = place(CodeEdit(page, '1', '2'), "estatus", "STÁTUSZ:");
    cbnem = place(new QComboBox(page), "cbnem", "NEM:");
    meev = place(new DateEdit(page), "meev", "SZÜLETÉSI DÁTUM:");
    cbjogvtip = place(new QComboBox(page), "cbjogvtip", "Biztosítási jogviszony típusa:");
    ejogvszam = place(CodeEdit(page, '1', '8'), "ejogvszam", "Egyéb jogviszony:");
    megyvd = place(new DateEdit(page), "megyvd", "Gyermek várható születési dátuma:");
    extra = place(CodeEdit(page, '1', '4'), "extra", "Ellátás típusa:");
    iker = place(CodeEdit(page, '1', '2'), "iker", "Ikergyermek:");
    megytaj = place(new TajEdit(page), "megytaj", "Gyermek TAJ:");
    megyszuldat = place(new DateEdit(page), "megyszuldat", "Gyermek születési dátuma:");
    mefolykezd = place(new DateEdit(page), "mefolykezd", "GYED/ÖFD Folyósítás kezdete:");
    mefolyveg = place(new DateEdit(page), "mefolyveg", "Folyósítás vége:");
    eujra = place(CodeEdit(page, '1', '2'), "eujra", "GYED/ÖFD Újraindítás:");
    cbvissza = place(new QCheckBox(page), "cbvissza", "Visszamenőleges utalás");
    etip = place(CodeEdit(page, '1', '8'), "etip", "Ellátás szám. mód:");
    enapi = place(new DailyBaseEdit(page), "enapi", "Ellátás napi alapja (FT):");
    enapi2 = place(new DailyBaseEdit(page), "enapi2", "Ellátás napi alapja 2 (FT):");
    enapi3 = place(new DailyBaseEdit(page), "enapi3", "Ellátás napi alapja 3 (FT):");
    munkak = place(new DateEdit(page), "munkak", "Munkvégzés kezd:");
    ebno = place(AmountEdit(page), "ebno", "BRUTTÓ ÖSSZEG NEGYEDÉVRE");
    evto = place(AmountEdit(page), "evto", "VISSZAMENŐLEGES ÖSSZEG");
    ebio = place(AmountEdit(page), "ebio", "BRUTTÓ ÖSSZEG TELJES IDŐRE");

    nev->setMaxLength(50);
    // Items are added in the order of the code tables, and read and show translate by position.
    // Sorting a list or putting an empty item first would shift the codes stored.
    for (const domain::CodeEntry& sex : domain::kSexes)
        cbnem->addItem(ToQString(sex.text));
    for (const domain::CodeEntry& type : domain::childcare::kChildcareRelationshipTypes)
        cbjogvtip->addItem(ToQString(type.text));
    // The width follows the 16 characters set below and not the longest text, which would
    // otherwise widen the whole left side.
    cbjogvtip->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbjogvtip->setMinimumContentsLength(16);
    metaj->setPadOnEnter(true);
    megytaj->setPadOnEnter(true);
}

// Relies on the grid that the constructor has put on the page, as the cast is not checked. The
// label goes to the given column and the field to the one after it.
QLabel* ChildcareFields::add(QWidget* field, const char* systemName, const QString& label, int row,
                             int column) {
    auto* labelWidget = new QLabel(label, page_);
    labelWidget->setObjectName(QStringLiteral("label_") + QLatin1String(systemName));
    auto* grid = static_cast<QGridLayout*>(page_->layout());
    grid->addWidget(labelWidget, row, column);
    grid->addWidget(field, row, column + 1);
    Name(field, QLatin1String(systemName), labelWidget);
    labels_.insert(field, labelWidget);
    order_.append(field);
    return labelWidget;
}

// Compares object names and gives nullptr for an unknown one, so the caller has to test the
// result.
QWidget* ChildcareFields::byName(const QString& systemName) const {
    const auto found = std::find_if(order_.cbegin(), order_.cend(), [&](const QWidget* field) {
        return field->objectName() == systemName;
    });
    return found == order_.cend() ? nullptr : *found;
}

// The field must have come in through add: for another widget labels_ yields a null pointer, which
// is used at once. The same holds for setShown and setLabel.
void ChildcareFields::setAvailable(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    labels_.value(field)->setEnabled(enabled);
}

void ChildcareFields::setShown(QWidget* field, bool shown) {
    field->setVisible(shown);
    labels_.value(field)->setVisible(shown);
}

void ChildcareFields::setLabel(QWidget* field, const QString& text) {
    QLabel* label = labels_.value(field);
    label->setText(text);
    // Naming is repeated after the text has changed, with the object name kept, so byName still
    // finds the field.
    Name(field, field->objectName(), label);
}

void ChildcareFields::setModeLabels(ChildcareKind kind) {
    const bool csed = kind == ChildcareKind::Csed;
    setLabel(mefolykezd, csed ? QStringLiteral("CSED folyósítás kezdete")
                              : QStringLiteral("GYED/ÖFD Folyósítás kezdete:"));
    setLabel(eujra,
             csed ? QStringLiteral("CSED újraindítás") : QStringLiteral("GYED/ÖFD Újraindítás:"));
}

// Works on the caller's copy, so members without a field on the page, such as key, napok and
// mode4, come out as they went in.
ChildcareRecord ChildcareFields::read(ChildcareRecord rec) const {
    const auto& types = domain::childcare::kChildcareRelationshipTypes;
    rec.statusz = ToStdString(estatus->text());
    rec.taj = ToStdString(metaj->taj().trimmed());
    rec.nev = ToStdString(nev->text());
    rec.szul_dat = ToStdString(meev->dateText());
    // The position gives the code: index 0 becomes "1", index 1 becomes "2", and no choice (-1)
    // becomes an empty text.
    rec.nem = cbnem->currentIndex() >= 0 ? std::to_string(cbnem->currentIndex() + 1) : "";
    // Emptied first, so that with nothing chosen a type that came in with rec does not survive.
    rec.bizt_jogv_tip.reset();
    if (cbjogvtip->currentIndex() >= 0)
        rec.bizt_jogv_tip = types.at(std::size_t(cbjogvtip->currentIndex())).code;
    rec.jogvisz = ToStdString(ejogvszam->text());
    rec.varhszul = ToStdString(megyvd->dateText());
    rec.gyeszul = ToStdString(megyszuldat->dateText());
    rec.gytaj = ToStdString(megytaj->taj().trimmed());
    rec.fk = ToStdString(mefolykezd->dateText());
    rec.fv = ToStdString(mefolyveg->dateText());
    rec.ujra = ToStdString(eujra->text());
    rec.vissza = cbvissza->isChecked();
    rec.napalap = ToStdString(enapi->text());
    rec.napalap2 = ToStdString(enapi2->text());
    rec.napalap3 = ToStdString(enapi3->text());
    rec.jovtip = ToStdString(etip->text());
    rec.osszeg = Amount(ebno);
    rec.visszaossz = Amount(evto);
    rec.teljossz = Amount(ebio);
    rec.extra = ToStdString(extra->text());
    rec.iker = ToStdString(iker->text());
    rec.munkavk = ToStdString(munkak->dateText());
    return rec;
}

void ChildcareFields::show(const ChildcareRecord& rec) {
    const auto& types = domain::childcare::kChildcareRelationshipTypes;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    estatus->setText(text(rec.statusz));
    metaj->setTaj(text(rec.taj));
    nev->setText(text(rec.nev));
    meev->setText(text(rec.szul_dat));
    // The reverse of read; a code other than "1" or "2" shows as no choice.
    cbnem->setCurrentIndex(rec.nem == "1" ? 0 : rec.nem == "2" ? 1 : -1);
    // An absent type equals no code, so the search runs to the end and the list shows no choice. A
    // code missing from the table ends the same way, and read then returns no type for it.
    const auto type = std::find_if(types.cbegin(), types.cend(), [&](const domain::CodeEntry& e) {
        return rec.bizt_jogv_tip == e.code;
    });
    cbjogvtip->setCurrentIndex(type == types.cend() ? -1 : int(type - types.cbegin()));
    ejogvszam->setText(text(rec.jogvisz));
    megyvd->setText(text(rec.varhszul));
    megyszuldat->setText(text(rec.gyeszul));
    megytaj->setTaj(text(rec.gytaj));
    mefolykezd->setText(text(rec.fk));
    mefolyveg->setText(text(rec.fv));
    eujra->setText(text(rec.ujra));
    cbvissza->setChecked(rec.vissza);
    enapi->setText(text(rec.napalap));
    enapi2->setText(text(rec.napalap2));
    enapi3->setText(text(rec.napalap3));
    etip->setText(text(rec.jovtip));
    ebno->setText(AmountText(rec.osszeg));
    evto->setText(AmountText(rec.visszaossz));
    ebio->setText(AmountText(rec.teljossz));
    extra->setText(text(rec.extra));
    iker->setText(text(rec.iker));
    munkak->setText(text(rec.munkavk));
}

// Goes through show, so the fields are emptied by the same path that fills them. Only these three
// codes are set by hand; the rest shows what a newly made record holds.
void ChildcareFields::clear() {
    ChildcareRecord empty;
    empty.jogvisz = empty.ujra = empty.jovtip = "0";
    show(empty);
}

} // namespace dornave::ui
