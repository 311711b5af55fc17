/*
 * Asks for a month and a category, checks them against the calendar and the stored rows, and runs
 * the entry form on the result. setTipus() decides beforehand whether a stored row must be absent
 * or present. A refused choice leaves the window open; otherwise the entry form runs modally and
 * this window closes after it. done() then empties the inputs but keeps the mode.
 */
#include "ui/monthly/Tfrmhoval.h"

#include "domain/monthly/EntrySetup.h"
#include "store/MasterDataRepository.h"
#include "store/MonthlyRows.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/monthly/MonthWindow.h"
#include "ui/monthly/Tfrmhavi.h"
#include "ui/monthly/Utf8.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace dornave::ui {

namespace {

using namespace domain::monthly;

// Every refusal of the window is a plain message; the window stays open with its inputs.
void Refuse(QWidget* parent, std::string_view message) {
    MessageBox::inform(parent, MessageBox::Caption::None, Utf8(message));
}

} // namespace

Tfrmhoval::Tfrmhoval(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db),
      window_(new MonthWindow(this, {.zeroAllowed = false, .begunOnly = true})),
      cbjogv_(new QComboBox(this)), tipus_(new QLabel(QStringLiteral("0"), this)),
      entry_(new Tfrmhavi(db, this)) {
    setObjectName(QStringLiteral("Tfrmhoval"));
    // proceed() turns the position in this list into the stored category code, so the order of the
    // names matters.
    for (std::string_view name : kCategoryNames)
        cbjogv_->addItem(Utf8(name));
    // A combo box selects its first item by itself when filled; -1 makes the user choose.
    cbjogv_->setCurrentIndex(-1);
    window_->addField(QStringLiteral("JOGV. TÍPUSA"), cbjogv_, QStringLiteral("cbjogv"));
    tipus_->setObjectName(QStringLiteral("tipus"));
    // The hidden label is the storage of the mode, which proceed() reads back.
    tipus_->hide();
    connect(window_->proceed(), &QPushButton::clicked, this, &Tfrmhoval::proceed);
    connect(window_->cancel(), &QPushButton::clicked, this, &QDialog::reject);
}

Tfrmhoval::~Tfrmhoval() = default;

void Tfrmhoval::setTipus(const QString& tipus) {
    tipus_->setText(tipus);
}

void Tfrmhoval::setToday(const QDate& today) {
    window_->setToday(today);
}

void Tfrmhoval::proceed() {
    const auto master = store::MasterDataRepository(db_).first();
    // Without a master record the form still opens, with an empty number.
    const QString ksh = master ? master->ksh_szam : QString();
    const QString year = window_->year()->text();
    const QString month = window_->month()->text();
    // The month needs two characters: "03" passes, "3" is refused.
    if (year.size() < 4 || month.size() < 2 || cbjogv_->currentIndex() < 0) {
        Refuse(this, kChoiceIncomplete);
        return;
    }
    // Whichever field was typed last, a month that has not begun is not reported.
    if (!HasBegun(year.toInt(), month.toInt(), window_->today())) {
        Refuse(this, kMonthRefused);
        FocusField(window_->month());
        return;
    }
    const std::string key = MonthKey(year.toStdString(), month.toStdString());
    // Index 0 is code "1", index 1 is code "2".
    const QString code = QString::number(cbjogv_->currentIndex() + 1);
    const auto found = store::FindMonthlyRow(db_, QString::fromStdString(key), code);
    const bool isNew = tipus_->text() == QLatin1String("0");
    if (isNew && found) {
        Refuse(this, kAlreadyStored);
        return;
    }
    if (!isNew && !found) {
        Refuse(this, kNotStored);
        return;
    }
    // The two refusals above leave found set whenever isNew is false, so it can be dereferenced
    // here.
    const EntrySetup setup = isNew ? PrepareEntry(key, code.toStdString(), nullptr)
                                   : PrepareEntry(key, found->fogl_jell, &*found);
    entry_->openMonth(ksh, setup);
    entry_->exec();
    // The form's result is not looked at: this window is accepted even if nothing was stored, and
    // entryForm().stored() tells the difference.
    accept();
}

// accept() and reject() both end here, so either way out clears the inputs.
void Tfrmhoval::done(int result) {
    window_->clear();
    cbjogv_->setCurrentIndex(-1);
    QDialog::done(result);
}

} // namespace dornave::ui
