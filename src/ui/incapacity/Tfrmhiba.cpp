/*
 * Shows the incapacity records that the store reports as faulty in a read-only grid and opens the
 * chosen one for correction. The grid's model is the only copy of the list: scan() empties and
 * refills it whenever the dialog is shown and after each correction, and faultyCount() is simply
 * its row count. modifySelected() reads the record's key back from the cell texts, so the order of
 * kColumns ties the filling of the grid to the opening of a record.
 */
#include "ui/incapacity/Tfrmhiba.h"

#include "store/FaultyRecords.h"
#include "ui/common/GridKeys.h"
#include "ui/incapacity/IncapacityWindows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace dornave::ui {

namespace {

struct GridColumn {
    const char* column;
    const char* title;
    bool date = false;
};

// The first three name the record.
const GridColumn kColumns[] = {
    {"ev", "Év"},
    {"negyed", "Negyed"},
    {"sorszam", "Sorszám"},
    {"taj", "TAJ"},
    {"nem", "Neme"},
    {"szul_dat", "Szül", true},
    {"bizt_jogv_tip", "Bizt_jogv_tip"},
    {"feor_kod", "FEOR"},
    {"ker_kat", "Ker_kat"},
    {"ker_kezd", "Ker_kezd", true},
    {"ker_veg", "Ker_veg", true},
    {"betegszab", "Betegszab."},
    {"hatvan", "60"},
    {"hetven", "70"},
    {"korhazi", "Kórházi"},
    {"baleseti", "Baleseti"},
    {"szamf_ossz", "Számf_össz"},
    {"akt_passz", "Akt/passz"},
    {"passz_nap", "Passz. napok"},
    {"tap_jel", "Táppénz jellege"},
    {"gy_taj", "Gyerek TAJ"},
    {"gy_szul_dat", "Gyerek szül_dat", true},
    {"egyeb_jogv", "Egyéb jogv."},
    {"tap_alap", "Táppénz alapja"},
    {"ell_tip", "Ellátás tip."},
    {"tp_osszeg", "Táppénz összeg"},
};

// Turns a date text such as "2003-04-15" into "2003.04.15". The flag matters because a hyphen in a
// column not marked as a date has to stay as stored.
QString Shown(const QVariant& value, bool date) {
    const QString text = value.toString();
    return date ? QString(text).replace(u'-', u'.') : text;
}

} // namespace

Tfrmhiba::Tfrmhiba(store::Database& db, QWidget* parent)
    : QDialog(parent), db_(db), rows_(new QStandardItemModel(this)), grid_(new QTableView(this)),
      modositas_(new QPushButton(QStringLiteral("Módosítás"), this)),
      kilepes_(new QPushButton(QStringLiteral("Kilépés"), this)) {
    setObjectName(QStringLiteral("Tfrmhiba"));
    setWindowTitle(QStringLiteral("Hibás tételek listája"));
    resize(900, 420);
    QStringList titles;
    for (const GridColumn& c : kColumns)
        titles << QString::fromUtf8(c.title);
    rows_->setHorizontalHeaderLabels(titles);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setModel(rows_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setTabKeyNavigation(false);
    grid_->installEventFilter(this);
    modositas_->setObjectName(QStringLiteral("modositas"));
    kilepes_->setObjectName(QStringLiteral("kilepes"));
    // With autoDefault off on both buttons the dialog has no default button, so Enter presses
    // neither of them by accident.
    modositas_->setAutoDefault(false);
    kilepes_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(modositas_);
    buttons->addWidget(kilepes_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    connect(modositas_, &QPushButton::clicked, this, &Tfrmhiba::modifySelected);
    connect(kilepes_, &QPushButton::clicked, this, &QDialog::accept);
}

int Tfrmhiba::faultyCount() const {
    return rows_->rowCount();
}

// The list is empty, and faultyCount() 0, until the dialog is first shown.
void Tfrmhiba::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    scan();
}

bool Tfrmhiba::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_ || event->type() != QEvent::KeyPress)
        return false;
    return IsGridIgnoredKey(static_cast<QKeyEvent*>(event)->key());
}

void Tfrmhiba::scan() {
    // Removing the rows keeps the header labels set in the constructor; clear() would drop them
    // too.
    rows_->removeRows(0, rows_->rowCount());
    for (const store::Row& record : store::FaultyIncapacityRecords(db_)) {
        QList<QStandardItem*> items;
        for (const GridColumn& c : kColumns)
            items << new QStandardItem(Shown(record.value(QLatin1String(c.column)), c.date));
        rows_->appendRow(items);
    }
    grid_->setCurrentIndex(rows_->index(0, 0));
    // modifySelected() reads cells without checking that they exist, so the button must be off
    // while the list is empty.
    modositas_->setEnabled(faultyCount() > 0);
}

void Tfrmhiba::modifySelected() {
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    const auto cell = [this, row](int column) { return rows_->item(row, column)->text(); };
    // The key comes from the shown texts: cells "2003", "2" and "15" give {2003, 2, 15}. These
    // columns must stay first and must not be marked as dates.
    ModifyIncapacityRecord(db_, {cell(0).toInt(), cell(1).toInt(), cell(2).toInt()}, this);
    // Rescanning drops a record that is no longer faulty and puts the selection back on the first
    // row.
    scan();
}

} // namespace dornave::ui
