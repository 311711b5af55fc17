/*
 * Runs the modal window that puts the database back to one of its backups. The constructor builds
 * the table and the buttons, leads both the button and a double click to restoreChosen, and fills
 * the list. fill writes one row for each backup and keeps its file name as hidden data in the date
 * cell. restoreChosen reads that name back from the current row, asks, calls the store and fills
 * the table anew. No separate list of backups is kept, so the table itself ties what the user sees
 * to what is restored.
 */
#include "ui/app/Tvisszatoltes.h"

#include "store/Backup.h"
#include "store/Database.h"
#include "store/Restore.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

// These are the column numbers of the table, so their order has to match the header labels in the
// constructor. A new column also needs the column count there raised.
enum Column { kDate, kTime, kReason, kSize };

// The item has no owner until setItem hands it to the table, which then deletes it. Vertical
// centring is added here, so callers give the horizontal part alone.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

Tvisszatoltes::Tvisszatoltes(store::Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName(QStringLiteral("visszatoltes"));
    setWindowTitle(QStringLiteral("Mentés visszatöltése"));

    auto* heading = new QLabel(QStringLiteral("VISSZATÖLTÉS MENTÉSBŐL"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    auto* listLabel = new QLabel(QStringLiteral("Az adatbázis mentései:"), this);
    mentesek_ = new QTableWidget(0, 4, this);
    Name(mentesek_, QStringLiteral("mentesek"), listLabel);
    mentesek_->setHorizontalHeaderLabels({QStringLiteral("Dátum"), QStringLiteral("Idő"),
                                          QStringLiteral("Ok"), QStringLiteral("Méret (bájt)")});
    mentesek_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mentesek_->setSelectionMode(QAbstractItemView::SingleSelection);
    mentesek_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the buttons instead of stepping from cell to cell.
    mentesek_->setTabKeyNavigation(false);
    mentesek_->verticalHeader()->hide();
    mentesek_->horizontalHeader()->setSectionResizeMode(kReason, QHeaderView::Stretch);

    visszatolt_ = new QPushButton(QStringLiteral("Visszatöltés"), this);
    Name(visszatolt_, QStringLiteral("visszatolt"), visszatolt_->text());
    visszatolt_->setDefault(true);
    bezar_ = new QPushButton(QStringLiteral("Bezár"), this);
    Name(bezar_, QStringLiteral("bezar"), bezar_->text());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(visszatolt_);
    buttons->addWidget(bezar_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(listLabel);
    layout->addWidget(mentesek_, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(visszatolt_, &QPushButton::clicked, this, &Tvisszatoltes::restoreChosen);
    connect(bezar_, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the list goes on to the default button; a double click chooses as well.
    connect(mentesek_, &QTableWidget::cellDoubleClicked, this, &Tvisszatoltes::restoreChosen);
    // Has to come after the buttons are made, because fill also enables or disables visszatolt_.
    fill();
    mentesek_->setFocus();
}

void Tvisszatoltes::fill() {
    const QList<store::BackupFile> backups = store::ListBackups(db_.path());
    // On a refill the rows that remain need no clearing, as setItem deletes the item it replaces.
    mentesek_->setRowCount(int(backups.size()));
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    for (int row = 0; row < backups.size(); ++row) {
        const store::BackupFile& b = backups[row];
        auto* date = Cell(b.madeAt.toString(QStringLiteral("yyyy.MM.dd")));
        // restoreChosen must read this with the same role and column, or it gets an empty name.
        date->setData(Qt::UserRole, b.name);
        mentesek_->setItem(row, kDate, date);
        mentesek_->setItem(row, kTime, Cell(b.madeAt.toString(QStringLiteral("HH:mm:ss"))));
        mentesek_->setItem(row, kReason, Cell(b.reason));
        mentesek_->setItem(row, kSize, Cell(hungarian.toString(b.size), Qt::AlignRight));
    }
    mentesek_->resizeColumnsToContents();
    // Selecting a row also makes it the current one, and restoreChosen goes by the current row.
    if (!backups.isEmpty())
        mentesek_->selectRow(0);
    visszatolt_->setEnabled(!backups.isEmpty());
}

void Tvisszatoltes::restoreChosen() {
    const int row = mentesek_->currentRow();
    if (row < 0)
        return;
    const QString name = mentesek_->item(row, kDate)->data(Qt::UserRole).toString();
    const QString when =
        mentesek_->item(row, kDate)->text() + u' ' + mentesek_->item(row, kTime)->text();
    // Both texts go into one arg call, so a percent sign with a digit in the reason is not taken
    // for a placeholder. A refusal leaves before the store is called.
    if (!MessageBox::ask(this, MessageBox::Caption::Kerdes,
                         QStringLiteral("Visszatölti a(z) %1 időpontban készült mentést (%2)? Az "
                                        "adatbázis mostani állapotáról előbb mentés készül.")
                             .arg(when, mentesek_->item(row, kReason)->text())))
        return;
    try {
        const QString safety =
            store::RestoreBackup(db_, name, store::StoreSettings::Load().password);
        MessageBox::inform(this, MessageBox::Caption::Informacio,
                           store::RestoreDoneText(QFileInfo(safety).fileName()));
    } catch (const store::StoreError& e) {
        MessageBox::inform(this, MessageBox::Caption::Hiba, e.message());
    }
    // Runs after a failure too, since the list may have changed by then. The selection goes back
    // to the first row.
    fill();
}

void OpenRestore(store::Database& db, QWidget* parent) {
    Tvisszatoltes window(db, parent);
    window.exec();
}

} // namespace dornave::ui
