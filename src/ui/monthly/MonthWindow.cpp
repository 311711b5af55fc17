/*
 * Fills a dialog it is given with year and month fields and two buttons, and checks each field as
 * the user leaves it. FieldExitRules calls leaveYear() and leaveMonth(), which return false after
 * showing a message when the value is refused; EnterNavigator follows the order kept in order_.
 * The owner of the dialog connects the buttons itself, and both checks compare with today(), where
 * a day set by the caller replaces the clock's.
 */
#include "ui/monthly/MonthWindow.h"

#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/Focus.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"
#include "ui/monthly/Heading.h"
#include "ui/monthly/Utf8.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using namespace domain::monthly;

DigitsEdit* Digits(int length, QWidget* parent) {
    auto* edit = new DigitsEdit(parent);
    edit->setMaxLength(length);
    return edit;
}

} // namespace

MonthWindow::MonthWindow(QDialog* dialog, Months months)
    : QObject(dialog), dialog_(dialog), months_(months), rules_(new FieldExitRules(dialog)),
      navigator_(new EnterNavigator(dialog)) {
    dialog->setWindowTitle(QStringLiteral("Segédablak"));
    // CustomizeWindowHint drops the default decorations, so the title bar has no close button.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(Heading(QStringLiteral("HÓNAP KIVÁLASZTÁSA"), dialog));
    form_ = new QFormLayout;
    layout->addLayout(form_);
    ev_ = Digits(4, dialog);
    ho_ = Digits(2, dialog);
    addField(QStringLiteral("ÉV"), ev_, QStringLiteral("ev"));
    addField(QStringLiteral("HÓNAP"), ho_, QStringLiteral("ho"));
    button1_ = new QPushButton(QStringLiteral("Tovább"), dialog);
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = new QPushButton(QStringLiteral("Mégse"), dialog);
    button2_->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button1_);
    buttons->addWidget(button2_);
    layout->addLayout(buttons);
    // The dialog keeps to its layout's size hint, so it grows by itself when a caller adds a field
    // later.
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);

    rules_->setRule(ev_, [this] { return leaveYear(); });
    rules_->addExitFor(ev_, button2_);
    rules_->setRule(ho_, [this] { return leaveMonth(); });
    updateOrder();
    dialog->installEventFilter(this);
}

bool MonthWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && event->type() == QEvent::Show)
        FocusField(ev_);
    // False lets the show event go on to the dialog.
    return false;
}

void MonthWindow::addField(const QString& label, QWidget* field, const QString& systemName) {
    auto* caption = new QLabel(label, dialog_);
    form_->addRow(caption, field);
    Name(field, systemName, caption);
    order_ << field;
    if (button1_)
        updateOrder();
}

void MonthWindow::updateOrder() {
    // order_ does not hold "Tovább"; the button is appended on each rebuild, so fields added later
    // still come before it.
    navigator_->setOrder(order_ + QList<QWidget*>{button1_});
}

void MonthWindow::clear() {
    ev_->clear();
    ho_->clear();
}

Today MonthWindow::today() const {
    const QDate day = today_.isValid() ? today_ : QDate::currentDate();
    return {day.year(), day.month()};
}

bool MonthWindow::leaveYear() {
    if (IsSelectableYear(ev_->text().toStdString(), today()))
        return true;
    MessageBox::inform(dialog_, MessageBox::Caption::None, Utf8(kYearRefused));
    return false;
}

bool MonthWindow::leaveMonth() {
    // Padded first, so that the checks below and the field itself work with the same text.
    ho_->setText(QString::fromStdString(PaddedMonth(ho_->text().toStdString())));
    const std::string month = ho_->text().toStdString();
    bool refused = month.empty();
    if (!refused && QApplication::focusWidget() != button2_) {
        // Without an acceptable year the begun test is left out and only the range counts. With
        // begunOnly, a today in May 2024 and the year 2024, month 6 is refused and month 5 passes.
        const bool yearChosen = IsSelectableYear(ev_->text().toStdString(), today());
        refused = !IsMonthInRange(month, months_.zeroAllowed) ||
                  (months_.begunOnly && yearChosen &&
                   !HasBegun(ev_->text().toInt(), ho_->text().toInt(), today()));
    }
    if (refused)
        MessageBox::inform(dialog_, MessageBox::Caption::None, Utf8(kMonthRefused));
    return !refused;
}

} // namespace dornave::ui
