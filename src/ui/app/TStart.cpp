/*
 * Enters the first open period of a kind's log from a year, a quarter and the last serial.
 * ShowFor() sets the kind and runs the dialog modally; the checks and writes in the log use
 * tipus_, so the kind must be set before them. "Rögzít" leads to rogzit(), which stores the period
 * and accepts. Leaving in another way leads to kilepes(), which may store a default period. Both
 * ways end in done(), which clears the input for the next showing.
 */
#include "ui/app/TStart.h"

#include "domain/common/Digits.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/app/StoreErrorReport.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dornave::ui {

using domain::CaseKind;

namespace {

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void Refuse(QWidget* parent, const QString& text) {
    MessageBox::inform(parent, MessageBox::Caption::Hiba, text);
}

QString PeriodText(const domain::PeriodLogRow& row) {
    return QStringLiteral("%1. év %2. negyedév")
        .arg(QString::fromStdString(row.ev))
        .arg(row.negyed);
}

} // namespace

TStart::TStart(store::Database& db, std::function<void()> showMasterData, QWidget* parent)
    : QDialog(parent), db_(db), showMasterData_(std::move(showMasterData)) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Telepítés segéd"));

    subtitle_ = Heading(QString(), this);
    subtitle_->setObjectName(QStringLiteral("tipus"));
    ev_ = new DigitsEdit(this);
    ev_->setMaxLength(4);
    nev_ = new QComboBox(this);
    nev_->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // Adding items to an empty combo box selects the first one; -1 means that no quarter is chosen
    // yet, which rogzit() refuses. quarterChosen() is not connected at this point, so it does not
    // run.
    nev_->setCurrentIndex(-1);
    sorsz_ = new DigitsEdit(this);
    // Five digits give at most 99999, so toInt() in rogzit() cannot overflow.
    sorsz_->setMaxLength(5);
    rogzit_ = new QPushButton(QStringLiteral("Rögzít"), this);
    kilepes_ = new QPushButton(QStringLiteral("Kilépés"), this);
    Name(rogzit_, QStringLiteral("rogzit"), rogzit_->text());
    Name(kilepes_, QStringLiteral("kilepes"), kilepes_->text());
    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);

    auto* fields = new QFormLayout;
    const auto row = [&](QWidget* field, const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        fields->addRow(label, field);
        Name(field, QString::fromLatin1(name), label);
    };
    row(ev_, "ev", QStringLiteral("Év"));
    row(nev_, "nev", QStringLiteral("Negyedév"));
    row(sorsz_, "sorsz", QStringLiteral("Utolsó sorszám"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(rogzit_);
    buttons->addWidget(kilepes_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading(QStringLiteral("Kérem válasszon induló adatot"), this));
    layout->addWidget(subtitle_);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    // A click on a field shows its hint in the status bar. In a text field it also selects the
    // content, so typing replaces it; for the combo box the cast gives null.
    const auto hint = [this](QWidget* field, const QString& text) {
        OnClick(field, [this, field, text] {
            status_->showMessage(text);
            if (auto* edit = qobject_cast<QLineEdit*>(field))
                edit->selectAll();
        });
    };
    hint(ev_, QStringLiteral("Rögzíteni kívánt időszakhoz tartozó év"));
    hint(nev_, QStringLiteral("Rögzíteni kívánt időszakhoz tartozó negyedév"));
    hint(sorsz_, QStringLiteral("Csak évközi kezdet esetén, az utolsó lejelentett sorszám"));

    auto* rules = new FieldExitRules(this);
    rules->setRule(ev_, [this] { return evRule(); });
    rules->addExit(kilepes_);
    // An earlier year is only warned about: a clerk in January sets up last year's quarter.
    rules->addActingAfterRefusal(rogzit_);

    auto* navigator = new EnterNavigator(this);
    navigator->setOrder({ev_, nev_, sorsz_, rogzit_});
    // For quarter 1 the serial field is disabled by quarterChosen(), so the order goes straight to
    // the button.
    navigator->setNext(nev_, [this]() -> QWidget* {
        if (nev_->currentText() == QLatin1String("1"))
            return rogzit_;
        return sorsz_;
    });

    connect(nev_, &QComboBox::currentIndexChanged, this, &TStart::quarterChosen);
    connect(rogzit_, &QPushButton::clicked, this, &TStart::rogzit);
    connect(kilepes_, &QPushButton::clicked, this, &TStart::reject);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

QString TStart::Subtitle(CaseKind tipus) {
    switch (tipus) {
    case CaseKind::Incapacity:
        return QStringLiteral("(KERESŐKÉPTELENSÉGI ESETEK)");
    case CaseKind::Csed:
        return QStringLiteral("(CSED ESETEK)");
    case CaseKind::Gyed:
        return QStringLiteral("(GYED ESETEK)");
    }
    // Reached only with a value outside the three kinds; there is no default case.
    return {};
}

void TStart::ShowFor(CaseKind tipus) {
    tipus_ = tipus;
    subtitle_->setText(Subtitle(tipus));
    status_->clearMessage();
    ev_->setFocus();
    exec();
}

bool TStart::evRule() {
    // An empty year passes, so the field can be left blank for now; rogzit() refuses it later.
    if (ev_->text().isEmpty())
        return true;
    const auto year = domain::ParseDigits(ev_->text().toStdString());
    if (!year) {
        Refuse(this, QStringLiteral("Konverziós hiba a dátumnál"));
        return false;
    }
    // In 2024, for example, 2023 brings the message, while 2024 and 2025 pass.
    if (*year < QDate::currentDate().year()) {
        Refuse(this, QStringLiteral("Az évszám nem lehet kisebb az adott évnél"));
        return false;
    }
    return true;
}

// Index 0 is quarter 1, where the last serial is fixed at 0. Any other index, -1 included, empties
// and enables the field, so a change from quarter 2 to 3 also drops a serial already typed.
void TStart::quarterChosen(int index) {
    const bool first = index == 0;
    sorsz_->setText(first ? QStringLiteral("0") : QString());
    sorsz_->setEnabled(!first);
}

// Each refusal returns from the lambda before accept(), so the dialog stays open with its input
// kept. A StoreError has the same effect.
void TStart::rogzit() {
    ReportStoreErrors(this, [this] {
        // Read before anything is written, so a failure here leaves the log unchanged.
        const int torzsRows = store::MasterDataRepository(db_).count();
        if (ev_->text().isEmpty() || nev_->currentIndex() < 0 || sorsz_->text().isEmpty()) {
            Refuse(this, QStringLiteral("Hiányosak az adatok!"));
            return;
        }
        store::PeriodLogRepository log(db_, tipus_);
        // A second open row would break every later serial of the kind.
        if (const auto open = log.qEv()) {
            Refuse(this, QStringLiteral("A napló már tartalmaz nyitott időszakot (%1), újabb "
                                        "induló időszak nem rögzíthető!")
                             .arg(PeriodText(*open)));
            return;
        }
        // The indexes 0 to 3 stand for the quarters 1 to 4: choosing "3" gives index 2 and negyed
        // 3.
        const int negyed = nev_->currentIndex() + 1;
        if (!log.AppendPeriod(ev_->text(), negyed, sorsz_->text().toInt())) {
            Refuse(this, QStringLiteral("Ez az időszak (%1) már szerepel a naplóban, nem "
                                        "rögzíthető újra!")
                             .arg(PeriodText({ev_->text().toStdString(), negyed})));
            return;
        }
        // The master data window opens only after the period is stored, and only if there was no
        // master data row at the start.
        if (torzsRows == 0 && showMasterData_)
            showMasterData_();
        QDialog::accept();
    });
}

// QDialog sends Escape and the closing of the window here too, so they have the same effect as the
// exit button.
void TStart::reject() {
    kilepes();
}

void TStart::kilepes() {
    ReportStoreErrors(this, [this] {
        // This leaves only the lambda; the dialog still closes below. The incapacity log never
        // gets a default period.
        if (tipus_ == CaseKind::Incapacity)
            return;
        store::PeriodLogRepository log(db_, tipus_);
        // The default, quarter 1 of 2020 with last serial 0, is stored only if this kind has no
        // open row and the incapacity log has exactly one. If the incapacity log has none, leaving
        // the dialog writes nothing.
        if (log.openRowCount() == 0 &&
            store::PeriodLogRepository(db_, CaseKind::Incapacity).openRowCount() == 1)
            log.AppendPeriod(QStringLiteral("2020"), 1, 0);
    });
    // Runs even after a store failure was shown, so the dialog can still be left. The qualified
    // call is needed: plain reject() would come back to kilepes() without end.
    QDialog::reject();
}

// accept() and reject() of QDialog both pass through here. Going from a chosen quarter to -1 also
// triggers quarterChosen(), which empties and enables the serial field.
void TStart::done(int result) {
    ev_->clear();
    nev_->setCurrentIndex(-1);
    QDialog::done(result);
}

} // namespace dornave::ui
