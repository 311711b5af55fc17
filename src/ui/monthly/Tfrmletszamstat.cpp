/*
 * Compares the headcounts of a chosen month and category with those of the month before it in the
 * list. Both combo boxes lead to compare(), which reads up to two rows, has the domain rules work
 * out the lines and passes them to display(). The same display() shows the reset state at
 * construction and on closing. showMonths() must run before the window is of use, as it alone
 * fills the month list. Signals are blocked wherever a box is emptied or refilled, so no
 * comparison runs on a half-made choice.
 */
#include "ui/monthly/Tfrmletszamstat.h"

#include "domain/monthly/Counters.h"
#include "store/MonthlyRepository.h"
#include "store/MonthlyRows.h"
#include "ui/common/FieldColours.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"
#include "ui/monthly/Utf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

using namespace domain::monthly;

// Used twice: as headings over the grid and, joined to the line's label, in the names display()
// gives the fields.
const char* const kColumns[] = {"Kiválasztott hónap", "Előző hónap", "Előző hónap=100%"};

QLineEdit* ValueField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// Only the value label is returned; the caption label is left to its parent.
QLabel* Labelled(const QString& caption, const char* systemName, QGridLayout* grid, int row,
                 QWidget* parent) {
    auto* value = new QLabel(parent);
    value->setObjectName(QLatin1String(systemName));
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

} // namespace

Tfrmletszamstat::Tfrmletszamstat(store::Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(QStringLiteral("Tfrmletszamstat"));
    setWindowTitle(Caption);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    lblksh_ = Labelled(QStringLiteral("KSH számjel:"), "lblksh", header, 0, this);
    cbhonap_ = new QComboBox(this);
    cbjogv_ = new QComboBox(this);
    // compare() derives the category code from the position, index 0 being "1". The signals are
    // not connected yet, so filling the box starts nothing.
    for (std::string_view name : kCategoryNames)
        cbjogv_->addItem(Utf8(name));
    const std::pair<QString, QComboBox*> choices[] = {
        {QStringLiteral("Hónap választása"), cbhonap_},
        {QStringLiteral("Jogviszony választás"), cbjogv_}};
    int row = 1;
    for (const auto& [caption, combo] : choices) {
        auto* label = new QLabel(caption, this);
        header->addWidget(label, row, 0);
        header->addWidget(combo, row++, 1);
        Name(combo, combo == cbhonap_ ? QStringLiteral("cbhonap") : QStringLiteral("cbjogv"),
             label);
    }
    layout->addLayout(header);

    auto* pages = new QTabWidget(this);
    auto* page = new QWidget(pages);
    auto* grid = new QGridLayout(page);
    lkho_ = new QLabel(page);
    lkho_->setObjectName(QStringLiteral("lkho"));
    leho_ = new QLabel(page);
    leho_->setObjectName(QStringLiteral("leho"));
    grid->addWidget(lkho_, 0, 1, Qt::AlignCenter);
    grid->addWidget(leho_, 0, 2, Qt::AlignCenter);
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(kColumns[c]), page), 1, c + 1,
                        Qt::AlignCenter);
    // Line i takes its field names from kHeadcounts[i] and its content from comparison.lines[i],
    // so both must keep the same order.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QString column = Utf8(kHeadcounts[i]);
        LineFields& line = lines_[i];
        line.label = new QLabel(page);
        line.label->setWordWrap(true);
        line.chosen = ValueField(QStringLiteral("kiv_") + column, page);
        line.previous = ValueField(QStringLiteral("elo_") + column, page);
        line.percentage = ValueField(QStringLiteral("szaz_") + column, page);
        // Rows 0 and 1 hold the month keys and the headings; the six lines take rows 2 to 7.
        const int r = int(i) + 2;
        grid->addWidget(line.label, r, 0);
        grid->addWidget(line.chosen, r, 1);
        grid->addWidget(line.previous, r, 2);
        grid->addWidget(line.percentage, r, 3);
    }
    grid->setColumnStretch(0, 1);
    // The empty row 8 takes the spare height and keeps the lines together at the top.
    grid->setRowStretch(int(lines_.size()) + 2, 1);
    pages->addTab(page, QStringLiteral("Létszámadatok"));
    layout->addWidget(pages, 1);

    auto* button1 = new QPushButton(QStringLiteral("Kilépés"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button1);
    layout->addLayout(buttons);
    resize(760, 420);

    // Each handler tests only the other box. Code that sets its own box to -1 while the other has
    // a choice must block the signal, or compare() would run with an empty choice.
    connect(cbhonap_, &QComboBox::currentIndexChanged, this, [this] {
        if (cbjogv_->currentIndex() >= 0)
            compare();
    });
    connect(cbjogv_, &QComboBox::currentIndexChanged, this, [this] {
        if (cbhonap_->currentIndex() >= 0)
            compare();
    });
    connect(button1, &QPushButton::clicked, this, &QDialog::accept);
    display(ResetHeadcounts(kLastUsageYear));
}

Tfrmletszamstat::~Tfrmletszamstat() = default;

void Tfrmletszamstat::showMonths(const QString& kshSzam) {
    lblksh_->setText(kshSzam);
    {
        // The category may still be set from the last showing, as done() resets only the month;
        // unblocked, refilling the list would start comparisons.
        const QSignalBlocker months(cbhonap_);
        const QSignalBlocker categories(cbjogv_);
        cbhonap_->clear();
        cbhonap_->addItems(store::MonthlyRepository(db_).qhavih());
        cbjogv_->setCurrentIndex(-1);
    }
    if (cbhonap_->count() == 0)
        return;
    // The category is still -1 here, so choosing the month compares nothing; setting the category
    // next starts exactly one comparison. Taking the last entry as the latest relies on the query
    // returning months in ascending order.
    cbhonap_->setCurrentIndex(cbhonap_->count() - 1);
    cbjogv_->setCurrentIndex(0);
}

void Tfrmletszamstat::compare() {
    const int index = cbhonap_->currentIndex();
    const QString key = cbhonap_->currentText();
    // The previous month is the list's neighbour, not the calendar's: if March follows January in
    // the list, it is compared with January. The first entry has none, and its key stays empty.
    const QString previousKey = index > 0 ? cbhonap_->itemText(index - 1) : QString();
    const QString code = QString::number(cbjogv_->currentIndex() + 1);
    const auto chosen = store::FindMonthlyRow(db_, key, code);
    const auto previous =
        previousKey.isEmpty() ? std::nullopt : store::FindMonthlyRow(db_, previousKey, code);
    // A listed month need not have a row for this category, so either pointer may be null. They
    // point into the local results and hold for this call only.
    const HeadcountComparison comparison =
        CompareHeadcounts(key.toStdString(), previousKey.toStdString(), chosen ? &*chosen : nullptr,
                          previous ? &*previous : nullptr);
    // The fields are filled before the first message appears, so the messages refer to values
    // already set.
    display(comparison);
    for (const std::string& message : comparison.messages)
        MessageBox::inform(this, MessageBox::Caption::None, QString::fromStdString(message));
}

void Tfrmletszamstat::display(const HeadcountComparison& comparison) {
    lkho_->setText(QString::fromStdString(comparison.chosenKey));
    leho_->setText(QString::fromStdString(comparison.previousKey));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const HeadcountLine& shown = comparison.lines[i];
        const LineFields& line = lines_[i];
        line.label->setText(Utf8(shown.label));
        line.chosen->setText(QString::fromStdString(shown.chosen));
        line.previous->setText(QString::fromStdString(shown.previous));
        line.percentage->setText(QString::fromStdString(shown.percentage));
        QLineEdit* const fields[] = {line.chosen, line.previous, line.percentage};
        for (std::size_t c = 0; c < 3; ++c) {
            QLineEdit* field = fields[c];
            field->setVisible(shown.shown);
            // All three fields are first marked accepted; the fault mark comes after the loop so
            // that it has the last word on the percentage.
            FieldColours::markAccepted(field);
            // The label can change with the comparison, so the name is renewed each time while the
            // object name stays as it was.
            Name(field, field->objectName(),
                 Utf8(shown.label) + QStringLiteral(", ") + QString::fromUtf8(kColumns[c]));
        }
        line.label->setVisible(shown.shown);
        if (shown.faulty)
            FieldColours::markFaulty(line.percentage);
    }
}

void Tfrmletszamstat::done(int result) {
    {
        // The category is still chosen, so an unblocked change to -1 would call compare() without
        // a month.
        const QSignalBlocker months(cbhonap_);
        cbhonap_->setCurrentIndex(-1);
    }
    display(ResetHeadcounts(kLastUsageYear));
    QDialog::done(result);
}

} // namespace dornave::ui
