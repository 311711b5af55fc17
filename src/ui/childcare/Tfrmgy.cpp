/*
 * Runs the dialog in which a childcare record is entered, changed in place or corrected. One of
 * the openFor methods has to run before exec: it sets kind and mode, clears the fields, fills the
 * header and any stored values, and ends in activate, which decides what can be edited. The save
 * button leads to store, which gathers the record from the fields and the form's own state, has it
 * checked and writes it according to the mode. key_, kind_ and mode_ steer all these steps, while
 * stored_ keeps the outcome for the caller.
 */
#include "ui/childcare/Tfrmgy.h"

#include "domain/childcare/PaymentDays.h"
#include "domain/childcare/RecordCheck.h"
#include "store/CaseRepository.h"
#include "store/ChildcareRecords.h"
#include "store/Corrections.h"
#include "store/MasterDataRepository.h"
#include "store/QtText.h"
#include "store/StoreError.h"
#include "ui/common/CloseGuard.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/EntryPeriod.h"
#include "ui/common/ErrorPage.h"
#include "ui/common/FieldColours.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/TajEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dornave::ui {

using domain::EntryMode;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

const QString kNoSuchRecord = QStringLiteral("Nincs ilyen tétel!");

// New leaves the switch for the last return. Without a default branch the compiler can warn when a
// mode is added and not handled.
QString Caption(EntryMode mode) {
    switch (mode) {
    case EntryMode::New:
        break;
    case EntryMode::Modification:
        return QStringLiteral("MÓDOSÍTÁS");
    case EntryMode::Correction:
        return QStringLiteral("KORREKCIÓ");
    }
    return QStringLiteral("ADATBEVITEL");
}

QLabel* ValueLabel(const char* systemName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(systemName));
    return label;
}

} // namespace

Tfrmgy::Tfrmgy(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), guard_(new CloseGuard(this)), rules_(new FieldExitRules(this)),
      navigator_(new EnterNavigator(this)) {
    setObjectName(QStringLiteral("Tfrmgy"));
    setWindowTitle(Caption(EntryMode::New));
    resize(640, 458);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    buildHeader(header);
    layout->addWidget(header);

    pc1_ = new QTabWidget(this);
    pc1_->setObjectName(QStringLiteral("pc1"));
    auto* basics = new QWidget(pc1_);
    basics->setObjectName(QStringLiteral("ts1"));
    // The field widgets are children of the page, which deletes them; fields_ owns only the object
    // that keeps track of them.
    fields_ = std::make_unique<ChildcareFields>(basics);
    pc1_->addTab(basics, QStringLiteral("Alap adatok"));
    ts4_ = new ErrorPage(pc1_);
    ts4_->setObjectName(QStringLiteral("ts4"));
    ts4_->memo()->setObjectName(QStringLiteral("memohiba"));
    pc1_->addTab(ts4_, QStringLiteral("HIBA"));
    layout->addWidget(pc1_, 1);

    auto* buttons = new QHBoxLayout;
    btnrogz_ = new QPushButton(QStringLiteral("Rögzít"), this);
    btnrogz_->setObjectName(QStringLiteral("btnrogz"));
    btnbezar_ = new QPushButton(QStringLiteral("Bezár"), this);
    btnbezar_->setObjectName(QStringLiteral("btnbezar"));
    buttons->addStretch();
    buttons->addWidget(btnrogz_);
    buttons->addWidget(btnbezar_);
    layout->addLayout(buttons);

    connect(btnrogz_, &QPushButton::clicked, this, &Tfrmgy::store);
    connect(btnbezar_, &QPushButton::clicked, this, [this] {
        if (MessageBox::ask(this, MessageBox::Caption::Informacio,
                            QStringLiteral("Ha kilép, a mostani adatok elvesznek! Biztos benne?")))
            guard_->close();
    });

    // The save button follows the last field, so Enter ends there. The close button is left out of
    // the chain.
    QList<QWidget*> order = fields_->inOrder();
    order.append(btnrogz_);
    navigator_->setOrder(order);
    navigator_->setBackEnabled(true);
    installRules();
    ts4_->setPageVisible(false);
    fields_->setShown(fields_->enapi2, false);
    fields_->setShown(fields_->enapi3, false);
}

Tfrmgy::~Tfrmgy() = default;

void Tfrmgy::buildHeader(QWidget* header) {
    auto* grid = new QGridLayout(header);
    label31_ = ValueLabel("label31", header);
    label30_ = ValueLabel("label30", header);
    label3_ = ValueLabel("label3", header);
    label29_ = ValueLabel("label29", header);
    const std::pair<const char*, QLabel*> shown[] = {{"Év:", label31_},
                                                     {"Negyedév", label30_},
                                                     {"Nyilvántartási szám", label3_},
                                                     {"Sorszám", label29_}};
    int column = 0;
    // Each pair takes two columns, so the four fill columns 0 to 7 and panel9_ lands in column 8.
    for (const auto& [caption, value] : shown) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), header), 0, column++);
        grid->addWidget(value, 0, column++);
    }
    panel9_ = ValueLabel("Panel9", header);
    panel9_->setFrameShape(QFrame::Panel);
    panel9_->setAlignment(Qt::AlignCenter);
    grid->addWidget(panel9_, 0, column);
    // Never placed in the grid and kept hidden; setMode writes the letter of the kind into it.
    tip_ = ValueLabel("tip", header);
    tip_->hide();
}

void Tfrmgy::showHeader(const EntryPeriod& header) {
    // The year text becomes a number here, and activate and record work from key_ afterwards, so
    // this has to run before both. In a modification the key passed to update comes from the
    // header as well, so nextSerial has to be the stored record's own number.
    key_ = {header.ev.toInt(), header.negyed, header.nextSerial};
    label31_->setText(header.ev);
    label30_->setText(header.quarterName());
    label3_->setText(header.nyilv_szam);
    label29_->setText(QString::number(key_.sorszam));
}

// Also drops the outcome and the corrected key of an earlier use, so that neither leaks into the
// record opened now.
void Tfrmgy::setMode(ChildcareKind kind, EntryMode mode) {
    kind_ = kind;
    mode_ = mode;
    stored_ = false;
    corrected_.reset();
    const bool csed = kind == ChildcareKind::Csed;
    panel9_->setText(csed ? QStringLiteral("CSED") : QStringLiteral("GYED, ÖFD"));
    tip_->setText(csed ? QStringLiteral("T") : QStringLiteral("G"));
    fields_->setModeLabels(kind);
    setWindowTitle(Caption(mode));
}

void Tfrmgy::openForNew(ChildcareKind kind, const EntryPeriod& period) {
    setMode(kind, EntryMode::New);
    // Needs kind_ from setMode for the labels; activate in turn needs the year from showHeader.
    clearFields();
    showHeader(period);
    activate();
}

// Tells the user when there is no such record and returns empty. Both callers load before they
// change the form, so a miss leaves it as it was.
std::optional<ChildcareRecord> Tfrmgy::loadStored(ChildcareKind kind,
                                                  const domain::RecordKey& key) {
    std::optional<ChildcareRecord> found = store::ChildcareRecords(db_, kind).find(key);
    if (!found)
        MessageBox::inform(this, MessageBox::Caption::Informacio, kNoSuchRecord);
    return found;
}

bool Tfrmgy::openForModification(ChildcareKind kind, const domain::RecordKey& key) {
    const std::optional<ChildcareRecord> found = loadStored(kind, key);
    if (!found)
        return false;
    const ChildcareRecord& stored = *found;
    const EntryPeriod header = StoredRecordHeader(db_, key);
    setMode(kind, EntryMode::Modification);
    clearFields();
    showHeader(header);
    // Stands between clearFields, which would wipe the values, and activate, which reads the
    // status, the calculation mode and the check box from the fields.
    fields_->show(stored);
    // No field shows mode4, so it is carried by hand; it has to follow clearFields, which resets
    // it.
    mode4_ = stored.mode4;
    activate();
    return true;
}

bool Tfrmgy::openForCorrection(ChildcareKind kind, const domain::RecordKey& key,
                               const EntryPeriod& open) {
    const std::optional<ChildcareRecord> found = loadStored(kind, key);
    if (!found)
        return false;
    const ChildcareRecord& stored = *found;
    // Has to come before corrected_ is set below, as setMode empties it.
    setMode(kind, EntryMode::Correction);
    withdrawn_ = key;
    // The quarterly amount of a CSED correction is counted up to the corrected record's quarter.
    if (kind == ChildcareKind::Csed)
        corrected_ = stored.key;
    clearFields();
    // The key comes from the open period, because the correction is appended as a new record; the
    // old key lives on in withdrawn_.
    showHeader(open);
    fields_->show(stored);
    mode4_ = stored.mode4;
    activate();
    return true;
}

// Joins what no field shows with what the user typed. napok_ and mode4_ must be up to date before
// the call.
ChildcareRecord Tfrmgy::record() const {
    ChildcareRecord rec;
    rec.kind = kind_;
    rec.mode = mode_;
    rec.key = key_;
    rec.corrected = corrected_;
    rec.napok = napok_;
    rec.mode4 = mode4_;
    return fields_->read(std::move(rec));
}

// Derives which fields are open from the kind, the year, the mode and the contents already shown.
// Later lines refine earlier ones, so their order counts.
void Tfrmgy::activate() {
    ChildcareFields& f = *fields_;
    const bool csed = kind_ == ChildcareKind::Csed;
    // With 2008 this is true and the back payment box and the quarterly amount are open; with 2009
    // it is false and both are closed.
    const bool before2009 = key_.ev < 2009;
    f.setAvailable(f.evto, f.cbvissza->isChecked());
    napok_ = 0;

    f.setAvailable(f.cbnem, domain::childcare::SexFieldEnabled(kind_, key_.ev));
    f.setAvailable(f.megyvd, csed);
    f.setAvailable(f.megytaj, !csed);
    for (QWidget* gyedOnly : {static_cast<QWidget*>(f.extra), static_cast<QWidget*>(f.iker),
                              static_cast<QWidget*>(f.munkak)})
        f.setAvailable(gyedOnly, !csed);
    f.setAvailable(f.cbvissza, before2009);
    f.setAvailable(f.ebno, before2009);
    // Overrides the first setting above: from 2009 on evto stays closed even if the stored record
    // has the box ticked.
    if (!before2009)
        f.setAvailable(f.evto, false);
    f.setShown(f.enapi2, !csed && !before2009);
    f.setShown(f.enapi3, !csed && !before2009);

    // Has to precede the lines that may empty the end date, since record() reads the fields and
    // here still finds the stored date.
    if (mode_ == EntryMode::Modification)
        napok_ = domain::childcare::StoredPaymentDays(record());

    // Status "2" has two effects by year: from 2009 on the end date is emptied and closed, while
    // before 2009 it stays open and the total amount is set to 0 and closed.
    const bool ongoing = f.estatus->text() == QLatin1String("2");
    const bool endClosed = ongoing && !before2009;
    f.setAvailable(f.mefolyveg, !endClosed);
    if (endClosed)
        f.mefolyveg->setText(DateEdit::EmptyText);
    if (before2009) {
        f.setAvailable(f.ebio, !ongoing);
        if (ongoing)
            f.ebio->setText(QStringLiteral("0"));
    }
    const QString mode = f.etip->text();
    // A GYED correction with mode "3" opens both extra bases; the same record opened for
    // modification keeps them closed, and so does a new form, whose mode starts as "0".
    const bool bases23 = !csed && (mode == QLatin1String("3") || mode == QLatin1String("4")) &&
                         mode_ != EntryMode::Modification;
    f.setAvailable(f.enapi2, bases23);
    f.setAvailable(f.enapi3, bases23);
    FocusField(f.metaj);
}

// Brings the fields, their colours and the error page to the starting state but leaves key_, kind_
// and mode_ alone, so the next record can follow in the same period.
void Tfrmgy::clearFields() {
    ChildcareFields& f = *fields_;
    ts4_->clear();
    ts4_->setPageVisible(false);
    pc1_->setCurrentIndex(0);
    f.clear();
    napok_ = 0;
    mode4_ = {};
    f.setAvailable(f.mefolyveg, true);
    f.setAvailable(f.ebio, true);
    f.setAvailable(f.enapi, true);
    f.setAvailable(f.evto, false);
    f.setAvailable(f.enapi2, false);
    f.setAvailable(f.enapi3, false);
    f.setModeLabels(kind_);
    // Removes the marks that an earlier check left on the fields.
    for (QWidget* field : f.inOrder())
        FieldColours::markAccepted(field);
}

void Tfrmgy::resetEntryForm() {
    clearFields();
    // Raised before it is shown: after number 5 the header and the next record both have 6. Year
    // and quarter stay.
    label29_->setText(QString::number(++key_.sorszam));
    setWindowTitle(Caption(EntryMode::New));
}

// Returns true only for a record that may be stored. Otherwise the lines are on the error page and
// the user has been told, so the caller just stops.
bool Tfrmgy::checkRecord(const ChildcareRecord& rec) {
    const domain::childcare::RecordCheckResult result =
        domain::childcare::CheckChildcareRecord(rec);
    ts4_->clear();
    const auto paint = [this](const std::vector<std::string>& names, auto mark) {
        // A name that belongs to no field is passed over.
        for (const std::string& name : names)
            if (QWidget* field = fields_->byName(ToQString(name)))
                mark(field);
    };
    // Green goes first, so a field named in both lists ends up marked as faulty.
    paint(result.green, &FieldColours::markAccepted);
    paint(result.yellow, &FieldColours::markFaulty);
    if (result.storable()) {
        ts4_->setPageVisible(false);
        return true;
    }
    ts4_->setLines(ToQStringList(result.lines));
    ts4_->setPageVisible(true);
    MessageBox::inform(this, MessageBox::Caption::None, ToQString(domain::kRecordCheckSummary));
    return false;
}

void Tfrmgy::informStoreFailed() {
    MessageBox::inform(this, MessageBox::Caption::Informacio,
                       QStringLiteral("Az adatok rögzítése sikertelen!"));
}

void Tfrmgy::store() {
    // Taken once, so the record that is written is exactly the one that was checked.
    const ChildcareRecord rec = record();
    if (!checkRecord(rec))
        return;
    try {
        store::ChildcareRecords records(db_, kind_);
        // A modification overwrites under its own key, while the other two append. The correction
        // hands its append over as a callback, so that it is carried out as part of
        // StoreCorrectedRecord together with the correction entry.
        if (mode_ == EntryMode::Modification)
            records.update(rec);
        else if (mode_ == EntryMode::Correction)
            store::StoreCorrectedRecord(db_, domain::childcare::CaseKindOf(kind_), withdrawn_,
                                        [&] { records.append(rec); });
        else
            records.append(rec);
    } catch (const store::StoreError&) {
        // The form stays open with its contents, and the user can try again.
        informStoreFailed();
        return;
    }
    stored_ = true;
    // A modification or correction concerns one record, so the form closes; only new entry offers
    // another round.
    if (mode_ != EntryMode::New) {
        guard_->close();
        return;
    }
    if (MessageBox::ask(this, MessageBox::Caption::Informacio,
                        QStringLiteral("Következő tétel bevitele mehet?"))) {
        resetEntryForm();
        FocusField(fields_->metaj);
    } else {
        guard_->close();
    }
}

// accept and reject both end here, so the form is emptied however it is closed. stored_ is
// deliberately not reset, as the caller asks for it after exec. The serial number is raised once
// more, so key_ holds good again only after the next openFor call.
void Tfrmgy::done(int result) {
    resetEntryForm();
    fields_->setShown(fields_->enapi2, false);
    fields_->setShown(fields_->enapi3, false);
    QDialog::done(result);
}

} // namespace dornave::ui
