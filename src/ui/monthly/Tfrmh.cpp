/*
 * Asks for a month and hands the form built from its stored rows to a preview. The fields and
 * their checks come from MonthWindow, which works on this dialog; this class adds the two button
 * actions.
 */
#include "ui/monthly/Tfrmh.h"

#include "print/MonthlyForm.h"
#include "ui/common/DigitsEdit.h"
#include "ui/monthly/MonthWindow.h"
#include "ui/print/PrintPreview.h"

#include <QPushButton>

namespace dornave::ui {

Tfrmh::Tfrmh(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db),
      window_(new MonthWindow(this, {.zeroAllowed = true, .begunOnly = false})),
      preview_([](const print::BandedReport& report, QWidget* owner) {
          ShowPrintPreview(report, owner, {.maximised = true, .actualSize = true});
      }) {
    setObjectName(QStringLiteral("Tfrmh"));
    connect(window_->proceed(), &QPushButton::clicked, this, &Tfrmh::proceed);
    connect(window_->cancel(), &QPushButton::clicked, this, &QDialog::reject);
}

Tfrmh::~Tfrmh() = default;

void Tfrmh::setToday(const QDate& today) {
    window_->setToday(today);
}

void Tfrmh::proceed() {
    // An incomplete key simply selects no row.
    preview_(print::StoredMonthlyForm(db_, window_->year()->text(), window_->month()->text()),
             this);
    // Reached once the preview returns; accept() then closes the window through done().
    accept();
}

void Tfrmh::done(int result) {
    // Accepting and rejecting both pass here, so the next opening starts with empty fields.
    window_->clear();
    QDialog::done(result);
}

} // namespace dornave::ui
