/*
 * Runs the entry form for a new record, a change in place or a correction. One of the open
 * functions must come before exec: it sets the mode, the header and the key of the rules, and for
 * a stored record fills the fields. The field pages and the rules work on the same fields object.
 * Storing joins the typed fields with the header's key, checks the result and writes it in the way
 * the mode asks for. Only new entry can go on to another record without closing the form.
 */
#include "ui/incapacity/Tbevitel.h"

#include "domain/incapacity/IncapacityCheck.h"
#include "store/Corrections.h"
#include "store/IncapacityRecords.h"
#include "store/QtText.h"
#include "store/ReferenceRepository.h"
#include "store/StoreError.h"
#include "ui/common/CloseGuard.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/ErrorPage.h"
#include "ui/common/FieldColours.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/TajEdit.h"
#include "ui/incapacity/IncapacityFieldRules.h"
#include "ui/incapacity/IncapacityFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

// Puts the caption in row 0 and the value in row 1 of the column and returns the value label for
// later texts. The constructor's grid has no parent widget yet at this point, so both labels get
// the form as parent when the grid is added to its layout.
QLabel* HeaderValue(QGridLayout* grid, int column, const QString& label, const char* name) {
    auto* caption = new QLabel(label, grid->parentWidget());
    auto* value = new QLabel(grid->parentWidget());
    value->setObjectName(QString::fromLatin1(name));
    value->setAccessibleName(label);
    grid->addWidget(caption, 0, column);
    grid->addWidget(value, 1, column);
    return value;
}

} // namespace

// Members are initialised in the order of their declaration, so fields_ and bezar_ have to stay
// declared before rules_, which is built from them.
Tbevitel::Tbevitel(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), fields_(new IncapacityFields(this)),
      rogzit_(new QPushButton(QStringLiteral("Rögzít"), this)),
      bezar_(new QPushButton(QStringLiteral("Bezár"), this)),
      rules_(new IncapacityFieldRules(*fields_, db, this, bezar_)), guard_(new CloseGuard(this)) {
    setObjectName(QStringLiteral("Tbevitel"));
    rogzit_->setObjectName(QStringLiteral("rogzit"));
    bezar_->setObjectName(QStringLiteral("bezar"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    bezar_->setAutoDefault(false);
    bezar_->setFocusPolicy(Qt::ClickFocus); // Tab passes it by

    auto* header = new QGridLayout;
    nyilvSzam_ = HeaderValue(header, 0, QStringLiteral("Nyilvántartási szám"), "nyilv_szam");
    ev_ = HeaderValue(header, 1, QStringLiteral("Év:"), "ev");
    negyed_ = HeaderValue(header, 2, QStringLiteral("Negyedév"), "negyed");
    sorszam_ = HeaderValue(header, 3, QStringLiteral("Sorszám"), "sorszam");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(rogzit_);
    buttons->addWidget(bezar_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(fields_);
    layout->addLayout(buttons);

    setUpEnterOrder();
    connect(rogzit_, &QPushButton::clicked, this, &Tbevitel::storeRecord);
    connect(bezar_, &QPushButton::clicked, this, &Tbevitel::askToClose);
}

void Tbevitel::openForNewEntry(const EntryPeriod& period) {
    prepare(domain::EntryMode::New, period);
    setWindowTitle(QStringLiteral("ADATBEVITEL"));
}

void Tbevitel::openForModification(const EntryPeriod& header,
                                   const domain::IncapacityRecord& record) {
    prepare(domain::EntryMode::Modification, header);
    setWindowTitle(QStringLiteral("MÓDOSÍTÁS"));
    LoadRecordIntoForm(record);
}

void Tbevitel::openForCorrection(const EntryPeriod& openPeriod,
                                 const domain::IncapacityRecord& record) {
    prepare(domain::EntryMode::Correction, openPeriod);
    setWindowTitle(QStringLiteral("KORREKCIÓ"));
    // Storing gives the new record the key of header_, and the fields hold no key, so the old one
    // has to be kept here.
    withdrawn_ = record.key;
    LoadRecordIntoForm(record);
}

// Clears stored_ so that stored() answers for this opening alone. In a modification nextSerial
// carries the record's own serial, not the next free one.
void Tbevitel::prepare(domain::EntryMode mode, const EntryPeriod& header) {
    mode_ = mode;
    header_ = header;
    stored_ = false;
    nyilvSzam_->setText(header.nyilv_szam);
    ev_->setText(header.ev);
    negyed_->setText(header.quarterName());
    sorszam_->setText(QString::number(header.nextSerial));
    rules_->setKey(header.key());
}

// Loading the fields leaves the FEOR name to this method, which looks it up by the code now in b9;
// a code without a name leaves the label as it is. The rules are told last, when all the fields
// are filled.
void Tbevitel::LoadRecordIntoForm(const domain::IncapacityRecord& record) {
    fields_->load(record);
    if (const auto name = store::ReferenceRepository(db_).feorName(fields_->b9->text()))
        fields_->feorName->setText(*name);
    rules_->loaded();
}

void Tbevitel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fields_->setCurrentIndex(0);
    // A modification or correction opens with a filled record, so its distributable days are
    // worked out here; a new entry has no data for them yet.
    if (mode_ != domain::EntryMode::New)
        rules_->recomputeDistributableDays();
    FocusField(fields_->b5);
}

// Enter goes on by the case: the category decides between the FEOR code and the dates, the
// enabled day fields and the category whether the second page comes next.
void Tbevitel::setUpEnterOrder() {
    auto* navigator = new EnterNavigator(this);
    IncapacityFields* f = fields_;
    QWidget* rogzit = rogzit_;
    // The target is a function, so the choice follows the state of the fields when the step is
    // taken. Targets on the pages go through moveTo, which changes the page if needed and runs the
    // rule of the field left; null is returned because the focus is already dealt with. The store
    // button lies outside the pages and is returned as it is.
    const auto next = [navigator, f, rogzit](QWidget* field, std::function<QWidget*()> target) {
        navigator->setNext(field, [f, rogzit, target]() -> QWidget* {
            QWidget* to = target();
            if (to == rogzit)
                return to;
            f->moveTo(to);
            return nullptr;
        });
    };
    const auto to = [](QWidget* field) { return [field] { return field; }; };
    const auto secondPage = [f](QWidget* here, bool stay) { return stay ? here : f->b19; };

    next(f->b5, to(f->nev));
    next(f->nev, to(f->b6));
    next(f->b6, to(f->b7));
    next(f->b7, to(f->b8));
    next(f->b8, to(f->b10));
    // Category 5 goes b10, b9, b11, while category 1 goes straight to b11. A disabled widget
    // cannot take the focus, so b9 is enabled before the move.
    next(f->b10, [f]() -> QWidget* {
        if (!f->categoryIn({4, 5, 6}))
            return f->b11;
        f->b9->setEnabled(true);
        return f->b9;
    });
    next(f->b9, to(f->b11));
    next(f->b11, to(f->b12));
    // The first enabled field wins: b13, then b14, and b17 when both are disabled. With only b14
    // enabled the path is b12, b14, b15, b16.
    next(f->b12, [f]() -> QWidget* {
        if (f->b13->isEnabled())
            return f->b13;
        return f->b14->isEnabled() ? f->b14 : f->b17;
    });
    next(f->b13, [f]() -> QWidget* { return f->b14->isEnabled() ? f->b14 : f->b18; });
    next(f->b14, to(f->b15));
    next(f->b15, to(f->b16));
    // Category 2 goes to the second page from here even when b18 is enabled.
    next(f->b16, [f, secondPage] {
        return secondPage(f->b18, !f->categoryIn({2}) && f->b18->isEnabled());
    });
    next(f->b17, [f, secondPage] { return secondPage(f->b18, f->b18->isEnabled()); });
    // Category 1 ends at the store button without the second page; with category 3, for example,
    // b19 follows.
    next(f->b18, [f, rogzit, secondPage] { return secondPage(rogzit, f->categoryIn({1})); });
    // An empty choice also differs from 3, so the path then goes on to b20 and leaves b27 out.
    next(f->b19, [f]() -> QWidget* {
        if (f->activity() != 3)
            return f->b20;
        f->b27->setEnabled(true);
        return f->b27;
    });
    next(f->b27, to(f->b20));
    // Only character 5 takes the way through b21 and b22, both enabled beforehand so that the
    // second can follow the first. Other choices, or none, go to b23.
    next(f->b20, [f]() -> QWidget* {
        if (f->sickPayCharacter() != 5)
            return f->b23;
        f->b21->setEnabled(true);
        f->b22->setEnabled(true);
        return f->b21;
    });
    next(f->b21, to(f->b22));
    next(f->b22, to(f->b23));
    next(f->b23, to(f->b24));
    next(f->b24, to(f->b25));
    next(f->b25, to(f->b26));
    next(f->b26, to(rogzit));
}

// With the key taken from header_, a modification is saved under its own serial, and a new or
// corrected record under the serial shown in the header.
domain::IncapacityRecord Tbevitel::currentRecord() const {
    domain::IncapacityRecord record = fields_->record();
    record.key = header_.key();
    return record;
}

bool Tbevitel::checkRecord(const domain::IncapacityRecord& record) {
    const domain::IncapacityCheckResult result = domain::CheckIncapacityRecord(record);
    for (const std::string& field : result.yellowFields) {
        if (field == "bizt_jogv_tip")
            FieldColours::markFaulty(fields_->b8);
    }
    // The lines and the visibility are set on each check, so the page of an earlier refusal
    // disappears once the record passes.
    fields_->hiba->setLines(ToQStringList(result.lines));
    fields_->hiba->setPageVisible(!result.storable);
    if (!result.storable)
        MessageBox::inform(this, MessageBox::Caption::None, ToQString(domain::kRecordCheckSummary));
    return result.storable;
}

// "Rögzít": a record that passes the check is saved in place (modification) or appended to the
// open period (new entry, correction).
void Tbevitel::storeRecord() {
    // The record is read once, so what was checked is exactly what is stored.
    const domain::IncapacityRecord record = currentRecord();
    if (!checkRecord(record))
        return;
    try {
        store::IncapacityRecords records(db_);
        if (mode_ == domain::EntryMode::Modification)
            records.update(record);
        else if (mode_ == domain::EntryMode::Correction)
            store::StoreCorrectedRecord(db_, domain::CaseKind::Incapacity, withdrawn_,
                                        [&] { records.append(record); });
        else
            records.append(record);
    } catch (const store::StoreError&) {
        // After a failure the form stays open with its fields untouched and stored_ unchanged, so
        // the button can be pressed again.
        MessageBox::inform(this, MessageBox::Caption::Informacio,
                           QStringLiteral("Az adatok rögzítése sikertelen!"));
        return;
    }
    // Set before the question and not cleared by startNextRecord, so stored() stays true even if
    // the next record is abandoned. A modification or correction closes without being asked about
    // a next item.
    stored_ = true;
    if (mode_ == domain::EntryMode::New &&
        MessageBox::ask(this, MessageBox::Caption::Informacio,
                        QStringLiteral("Következő tétel bevitele mehet?")))
        startNextRecord();
    else
        guard_->close();
}

// The serial is counted on in the form, not read again: after 12 is stored, the header shows 13,
// and both the rules and the next record use the key with 13.
void Tbevitel::startNextRecord() {
    ++header_.nextSerial;
    sorszam_->setText(QString::number(header_.nextSerial));
    rules_->setKey(header_.key());
    fields_->reset();
    rules_->newRecord();
    FocusField(fields_->b5);
}

// The question comes whether or not anything was typed. A refusal keeps the data and goes back to
// b5, whichever field had the focus.
void Tbevitel::askToClose() {
    if (MessageBox::ask(this, MessageBox::Caption::Informacio,
                        QStringLiteral("Ha kilép, a mostani adatok elvesznek! Biztos benne?")))
        guard_->close();
    else
        FocusField(fields_->b5);
}

} // namespace dornave::ui
