/*
 * Edits the employer's master data in a modal form. ShowMasterData() fills the fields from the
 * stored row, exit rules check single fields and may rewrite their text, and rogzit() checks the
 * form as a whole before saving. Database access from loading and saving runs inside
 * ReportStoreErrors(). done() empties the fields on closing, so the texts have to be read before
 * accept() is called.
 */
#include "ui/app/Tm_bevit.h"

#include "domain/app/MasterDataChecks.h"
#include "store/MasterDataRepository.h"
#include "store/ReferenceRepository.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/common/CloseGuard.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

const QString kRegistrationRefused = QStringLiteral("Nem megfelelő a nyilvántartási szám!");

void Tell(QWidget* parent, MessageBox::Caption caption, const QString& text) {
    MessageBox::inform(parent, caption, text);
}

} // namespace

Tm_bevit::Tm_bevit(store::Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(QStringLiteral("m_bevit"));
    setWindowTitle(QStringLiteral("Munkáltatói törzsadatok bevitel"));

    ado_ = new DigitsEdit(this);
    // The length limits match the checks: adoRule() speaks of 11 characters, and ekshRule()
    // accepts at most 17.
    ado_->setMaxLength(11);
    b1_ = new DigitsEdit(this);
    b1_->setMaxLength(10);
    eksh_ = new QLineEdit(this);
    eksh_->setMaxLength(17);
    b2_ = new QLineEdit(this);
    b2_->setMaxLength(50);
    b3_ = new QLineEdit(this);
    b3_->setMaxLength(100);
    rogzit_ = new QPushButton(QStringLiteral("Rögzít"), this);
    megsem_ = new QPushButton(QStringLiteral("Mégsem"), this);
    Name(rogzit_, QStringLiteral("rogzit"), rogzit_->text());
    Name(megsem_, QStringLiteral("megsem"), megsem_->text());

    auto* heading = new QLabel(QStringLiteral("KIFIZETŐHELY TÖRZSADATAI"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    heading->setFont(font);
    auto* fields = new QFormLayout;
    // Gives each field its caption and its object name in one step, so the two cannot drift apart.
    const auto row = [&](QWidget* field, const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        fields->addRow(label, field);
        Name(field, QString::fromLatin1(name), label);
    };
    row(ado_, "ado", QStringLiteral("ADÓSZÁM"));
    row(b1_, "b1", QStringLiteral("AZONOSÍTÓ"));
    row(eksh_, "eksh", QStringLiteral("KSH SZÁMJEL"));
    row(b2_, "b2", QStringLiteral("NÉV"));
    row(b3_, "b3", QStringLiteral("CÍM"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(rogzit_);
    buttons->addWidget(megsem_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(560);

    guard_ = new CloseGuard(this);
    auto* rules = new FieldExitRules(this);
    rules->setRule(ado_, [this] { return adoRule(); });
    rules->setRule(b1_, [this] { return b1Rule(); });
    rules->setRule(eksh_, [this] { return ekshRule(); });
    rules->addExit(megsem_);
    auto* navigator = new EnterNavigator(this);
    // Enter ends on the save button; the cancel button is not part of the order.
    navigator->setOrder({ado_, b1_, eksh_, b2_, b3_, rogzit_});

    connect(rogzit_, &QPushButton::clicked, this, &Tm_bevit::rogzit);
    connect(megsem_, &QPushButton::clicked, guard_, &CloseGuard::close);
}

// Opens the window empty when there is no row or more than one, as neither case gives a single
// record to edit. If loading is reported as failed, the window is not opened at all.
void Tm_bevit::ShowMasterData() {
    const bool filled = ReportStoreErrors(parentWidget(), [this] {
        const QList<store::Row> rows = store::MasterDataRepository(db_).qTorzs();
        if (rows.size() != 1)
            return;
        const store::Row& r = rows.first();
        ado_->setText(r.value(QStringLiteral("ado")).toString());
        b1_->setText(r.value(QStringLiteral("nyilv_szam")).toString());
        b2_->setText(r.value(QStringLiteral("nev")).toString());
        eksh_->setText(r.value(QStringLiteral("ksh_szam")).toString());
        b3_->setText(r.value(QStringLiteral("cim")).toString());
        // With an existing record the registration number is fixed, and the other four fields can
        // still be changed.
        b1_->setEnabled(false);
    });
    if (!filled)
        return;
    ado_->setFocus();
    exec();
}

// Returns true when the tax number passes. Otherwise it shows the message for the fault found,
// either the length or the check of the first eight characters, and returns false.
bool Tm_bevit::adoRule() {
    switch (domain::CheckTaxNumber(ado_->text().toStdString())) {
    case domain::TaxNumberFault::None:
        return true;
    case domain::TaxNumberFault::Length:
        Tell(this, MessageBox::Caption::None,
             QStringLiteral("A mező nem megfelelően van kitöltve (nem 11 hosszú)"));
        break;
    case domain::TaxNumberFault::CheckDigit:
        Tell(this, MessageBox::Caption::None,
             QStringLiteral(
                 "Tartalmi hiba: Nem megfelelő az adószám törzsám része! (első 8 karakter)"));
        break;
    }
    return false;
}

bool Tm_bevit::b1Rule() {
    const auto padded = domain::PadRegistrationNumber(b1_->text().toStdString());
    // The padded number is written back before it is validated, so a refused number is also shown
    // in its padded form. If padding gives no result, the text stays as typed and the message
    // follows.
    if (padded)
        b1_->setText(QString::fromStdString(*padded));
    if (padded && domain::IsValidRegistrationNumber(*padded))
        return true;
    Tell(this, MessageBox::Caption::Informacio, kRegistrationRefused);
    return false;
}

bool Tm_bevit::ekshRule() {
    const domain::KshForm form = domain::CheckKshForm(eksh_->text().toStdU16String());
    const QString kept = QString::fromStdU16String(form.text);
    // The checked form may differ from what was typed and is put back even when a fault follows.
    // Equal text is left alone, because setText() would move the cursor and drop the undo history.
    if (kept != eksh_->text())
        eksh_->setText(kept);
    switch (form.fault) {
    case domain::KshFormFault::None:
        return true;
    case domain::KshFormFault::ShortOrZeros:
        Tell(this, MessageBox::Caption::Informacio,
             QStringLiteral(
                 "A mező csak 8 vagy 17 hosszú adatot tartalmazhat és nem lehet csupa 0!"));
        break;
    case domain::KshFormFault::Length:
        Tell(this, MessageBox::Caption::Informacio,
             QStringLiteral("A mező csak 8 vagy 17 hosszú adatot tartalmazhat!"));
        break;
    }
    return false;
}

// Looks up the two codes contained in the KSH number; both must exist in the reference tables.
// When KshLookupCodes() yields no codes there is nothing to look up, and the field passes.
bool Tm_bevit::kshPasses() const {
    const auto codes = domain::KshLookupCodes(eksh_->text().toStdU16String());
    if (!codes)
        return true;
    const store::ReferenceRepository reference(db_);
    return reference.teaorExists(QString::fromStdU16String(codes->teaor)) &&
           reference.tarsulExists(QString::fromStdU16String(codes->tarsul));
}

void Tm_bevit::rogzit() {
    const auto empty = [](const QLineEdit* field) { return field->text().trimmed().isEmpty(); };
    // eksh_ is not among the required fields. Text made only of spaces counts as empty, although
    // the values are saved untrimmed.
    if (empty(b1_) || empty(b2_) || empty(b3_) || empty(ado_)) {
        Tell(this, MessageBox::Caption::Hiba, QStringLiteral("Hiányosak az adatok!"));
        return;
    }
    ReportStoreErrors(this, [this] {
        // Inside the reporting wrapper because the lookup reads the database too. Returning here
        // leaves the window open with the entries intact.
        if (!kshPasses()) {
            Tell(this, MessageBox::Caption::Hiba, QStringLiteral("Hibás a KSH SZÁMJEL kitöltése!"));
            return;
        }
        // The values are matched by position, with b2_ as the name and b3_ as the address;
        // swapping two texts would still compile.
        store::MasterDataRepository(db_).save(
            {ado_->text(), b1_->text(), eksh_->text(), b2_->text(), b3_->text(), 1});
        // Reached only when save() has not thrown, so after a failed save the window stays open
        // and the entries are kept.
        accept();
    });
}

void Tm_bevit::done(int result) {
    // accept() and reject() both arrive here. The casts give the braced list one element type, as
    // DigitsEdit* and QLineEdit* mixed would not compile.
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(ado_), static_cast<QLineEdit*>(b1_), eksh_, b2_, b3_})
        field->clear();
    QDialog::done(result);
}

} // namespace dornave::ui
