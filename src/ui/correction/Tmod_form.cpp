/*
 * Runs the dialog that finds one record by year, quarter and serial and then lets the user change,
 * correct or delete it. search() is the hub: pickRecord() fills the same fields and ends in it,
 * and a hit is kept in found_ with its kind in foundKind_. The actions work from that pair, not
 * from the fields, which the user may have edited since. Changing or correcting closes the dialog,
 * deleting keeps it open, and done() empties it so that the same object can be shown again.
 */
#include "ui/correction/Tmod_form.h"

#include "domain/childcare/ChildcareRecord.h"
#include "store/Database.h"
#include "store/QtText.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/childcare/ChildcareEntry.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/EntryPeriod.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"
#include "ui/correction/FoundRecordGrid.h"
#include "ui/incapacity/IncapacityWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using domain::CaseKind;
using namespace domain::correction;

QPushButton* Button(QWidget* parent, const char* systemName, const QString& text) {
    auto* button = new QPushButton(text, parent);
    Name(button, QLatin1String(systemName), text);
    return button;
}

QLabel* HiddenLabel(QWidget* parent, const char* systemName) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(systemName));
    label->hide();
    return label;
}

} // namespace

Tmod_form::Tmod_form(store::Database& db, Picker picker, QWidget* parent)
    : QDialog(parent), db_(db), picker_(std::move(picker)) {
    setObjectName(QStringLiteral("Tmod_form"));
    setWindowTitle(ToQString(kFormCaption));

    auto* heading = new QLabel(QStringLiteral("KERESÉSI FELTÉTEL"), this);
    ev_ = new DigitsEdit(this);
    ev_->setMaxLength(4);
    nev_ = new QComboBox(this);
    nev_->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    sor_ = new DigitsEdit(this);
    sor_->setMaxLength(5);
    cbtip_ = new QComboBox(this);
    // The items must stand in the order of the CaseKind values, because ShowFor() and kind()
    // convert between enum value and list index by a plain cast.
    for (CaseKind k : {CaseKind::Incapacity, CaseKind::Csed, CaseKind::Gyed})
        cbtip_->addItem(k == CaseKind::Incapacity ? QStringLiteral("Keresőképtelen")
                        : k == CaseKind::Csed     ? QStringLiteral("TGYS")
                                                  : QStringLiteral("GYED"));
    // The kind is set by ShowFor() or by a picked record, not by the user.
    cbtip_->setEnabled(false);

    auto* fields = new QGridLayout;
    int row = 0;
    // The first tuple is spelled out to fix the element type of the list; the other entries
    // convert to it, each field pointer to QWidget*.
    for (const auto& [field, name, label] :
         {std::tuple<QWidget*, const char*, QString>{ev_, "ev", QStringLiteral("ÉV")},
          {nev_, "nev", QStringLiteral("NEGYEDÉV")},
          {sor_, "sor", QStringLiteral("SORSZÁM")},
          {cbtip_, "cbtip", QStringLiteral("TÍPUS")}}) {
        auto* labelWidget = new QLabel(label, this);
        Name(field, QLatin1String(name), labelWidget);
        fields->addWidget(labelWidget, row, 0);
        fields->addWidget(field, row++, 1);
    }

    keres_ = Button(this, "Button1", QStringLiteral("Keres"));
    kereso_ = Button(this, "Button3", QStringLiteral("Kereső ablak >>"));
    modKor_ = Button(this, "mod_kor", ToQString(ActionCaption(Action::Modification)));
    torol_ = Button(this, "torol", QStringLiteral("Törlés"));
    kilepes_ = Button(this, "Button2", QStringLiteral("Kilépés"));
    // Nothing is found yet, so there is nothing to modify or delete.
    setActionsEnabled(false);
    // Enter presses the focused button, never another one.
    for (QPushButton* b : {keres_, kereso_, modKor_, torol_, kilepes_})
        b->setAutoDefault(true);

    ev0_ = HiddenLabel(this, "ev0");
    nev0_ = HiddenLabel(this, "nev0");
    sszam0_ = HiddenLabel(this, "sszam0");
    tip0_ = HiddenLabel(this, "tip0");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {keres_, kereso_, modKor_, torol_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(kilepes_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    for (CaseKind k : domain::kAllCaseKinds) {
        // The enum value is the array index, so grids_ needs a slot for each kind in
        // kAllCaseKinds.
        grids_[std::size_t(k)] = new FoundRecordGrid(k, this);
        layout->addWidget(grids_[std::size_t(k)]);
    }
    layout->addStretch();
    resize(900, 260);

    auto* enter = new EnterNavigator(this);
    enter->setOrder({ev_, nev_, sor_, cbtip_, keres_});

    connect(keres_, &QPushButton::clicked, this, &Tmod_form::search);
    connect(kereso_, &QPushButton::clicked, this, &Tmod_form::pickRecord);
    connect(modKor_, &QPushButton::clicked, this, &Tmod_form::modifyOrCorrect);
    connect(torol_, &QPushButton::clicked, this, &Tmod_form::remove);
    connect(kilepes_, &QPushButton::clicked, this, &QDialog::reject);
    // Without a picker the button stays disabled; calling an empty std::function in pickRecord()
    // would throw.
    kereso_->setEnabled(bool(picker_));
}

FoundRecordGrid* Tmod_form::grid(CaseKind kind) const {
    return grids_[std::size_t(kind)];
}

void Tmod_form::ShowFor(CaseKind kind) {
    // exec() blocks until the dialog closes, so the kind has to be set first.
    cbtip_->setCurrentIndex(int(kind));
    exec();
}

CaseKind Tmod_form::kind() const {
    // With nothing selected the index is -1; max() turns it into 0, the first kind of the list.
    return static_cast<CaseKind>(std::max(0, cbtip_->currentIndex()));
}

void Tmod_form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set at each showing and not once in the constructor, since the same dialog is reopened after
    // done().
    ev_->setFocus();
}

// FormClose: the form opens empty next time.
void Tmod_form::done(int result) {
    // accept() and reject() both end here, so no record stays found whichever of them closes the
    // form.
    hideGrids();
    setActionsEnabled(false);
    ev_->clear();
    nev_->setCurrentIndex(-1);
    sor_->clear();
    found_.reset();
    QDialog::done(result);
}

void Tmod_form::inform(const Message& message) {
    MessageBox::inform(this, message.caption, ToQString(message.text));
}

void Tmod_form::hideGrids() {
    // Hiding all grids before one is shown keeps at most one visible.
    for (FoundRecordGrid* g : grids_)
        g->hide();
}

void Tmod_form::setActionsEnabled(bool enabled) {
    modKor_->setEnabled(enabled);
    torol_->setEnabled(enabled);
}

void Tmod_form::search() {
    // Cleared before the store is asked: a store error or a refusal returns early and must not
    // leave the actions enabled for the previous record.
    setActionsEnabled(false);
    found_.reset();
    const CaseKind k = kind();
    store::SearchResult result;
    if (!ReportStoreErrors(this, [&] {
            result = store::SearchRecord(db_, k, {ev_->text(), nev_->currentText(), sor_->text()});
        }))
        return;
    if (result.refusal) {
        inform(*result.refusal);
        return;
    }
    // The button takes the caption of the action the store returned, and modifyOrCorrect()
    // branches on that same action.
    modKor_->setText(ToQString(ActionCaption(result.action)));
    setActionsEnabled(true);
    foundKind_ = k;
    hideGrids();
    grid(k)->showRecord(*result.record);
    // Moved last, because the action and the record are read from result above.
    found_ = std::move(result);
}

void Tmod_form::pickRecord() {
    hideGrids();
    ev0_->clear();
    const std::optional<PickedRecord> picked = picker_(kind());
    if (!picked)
        return;
    // The picked values pass through the hidden labels and are read back from them. Quarter 3
    // becomes list index 2; the kind travels as its number, which is also its list index.
    ev0_->setText(picked->ev);
    nev0_->setText(picked->negyed);
    sszam0_->setText(QString::number(picked->sorszam));
    tip0_->setText(QString::number(int(picked->kind)));
    ev_->setText(ev0_->text());
    nev_->setCurrentIndex(nev0_->text().toInt() - 1);
    sor_->setText(sszam0_->text());
    cbtip_->setCurrentIndex(tip0_->text().toInt());
    // A picked record is looked up like a typed one, so refusals and the action are handled in one
    // place.
    search();
}

void Tmod_form::modifyOrCorrect() {
    if (!found_)
        return;
    if (found_->action == Action::Correction)
        correct();
    else
        modify();
}

void Tmod_form::modify() {
    // A copy, as accept() below runs done(), which empties found_.
    const domain::RecordKey key = found_->key;
    ReportStoreErrors(this, [&] {
        if (foundKind_ == CaseKind::Incapacity)
            ModifyIncapacityRecord(db_, key, this);
        else
            ModifyChildcareRecord(db_, foundKind_, key, this);
    });
    // The result of ReportStoreErrors() is not tested, so the form closes after a reported error
    // too.
    accept();
}

void Tmod_form::correct() {
    // Cancel leaves the form and the found record as they are, No makes the correction entry
    // alone, and Yes goes on to the entry form for the corrected copy.
    const domain::RecordKey key = found_->key;
    const auto answer =
        MessageBox::show(this, kCorrectionQuestion.caption, ToQString(kCorrectionQuestion.text),
                         MessageBox::Buttons::YesNoCancel);
    if (answer == MessageBox::Answer::Cancel)
        return;
    ReportStoreErrors(this, [&] {
        if (answer == MessageBox::Answer::No) {
            if (const auto refusal = store::MakeCorrectionEntry(db_, foundKind_, key))
                inform(*refusal);
            return;
        }
        // The entry form stores the corrected copy together with the correction entry.
        const auto open = OpenPeriodForEntry(db_, foundKind_, this, [] {});
        // This return leaves only the lambda; accept() still runs and the form closes.
        if (!open)
            return;
        if (foundKind_ == CaseKind::Incapacity)
            CorrectIncapacityRecord(db_, key, *open, this);
        else
            CorrectChildcareRecord(db_, foundKind_, key, *open, this);
    });
    accept();
}

void Tmod_form::remove() {
    // found_ is tested first, so the question is not asked when there is nothing to delete.
    if (!found_ || !MessageBox::ask(this, kDeleteQuestion.caption, ToQString(kDeleteQuestion.text)))
        return;
    const domain::RecordKey key = found_->key;
    std::optional<Message> refusal;
    if (!ReportStoreErrors(this, [&] { refusal = store::DeleteRecord(db_, foundKind_, key); }))
        return;
    // A refused delete keeps the record found and the buttons enabled, so another action can
    // follow.
    if (refusal) {
        inform(*refusal);
        return;
    }
    // The deleted record must not be acted on again. The typed key stays in the fields and the
    // form stays open for the next search.
    setActionsEnabled(false);
    hideGrids();
    found_.reset();
}

} // namespace dornave::ui
