/*
 * Shows one stored record as a single grid row whose columns depend on the case kind. A list per
 * kind pairs database column names with captions; the constructor lays the grid out from it and
 * showRecord() fills row 0 from the same list, so position i means the same column in both. The
 * grid starts hidden, appears with showRecord() and is hidden again by its owner. value() reads
 * back what is shown.
 */
#include "ui/correction/FoundRecordGrid.h"

#include "store/CaseTables.h"
#include "ui/common/Naming.h"
#include "ui/lists/CaseTableModel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace dornave::ui {

namespace {

using domain::CaseKind;

// One grid column: the name under which the value is looked up in the row, and the header text.
// The order of the entries in a list is the column order on screen.
struct Column {
    const char* column;
    const char* caption; // nothing for a bound column that is not shown
};

const QList<Column> kIncapacity{
    {"ev", nullptr},
    {"negyed", nullptr},
    {"sorszam", nullptr},
    {"taj", "Tajszám"},
    {"nev", "Név"},
    {"nem", "Nem"},
    {"szul_dat", "Születési idő"},
    {"bizt_jogv_tip", "Jogviszony"},
    {"feor_kod", "FEOR"},
    {"ker_kat", "Ker. kat."},
    {"ker_kezd", "Ker. kezdete"},
    {"ker_veg", "Ker. vege"},
    {"betegszab", "Betegszab."},
    {"hatvan", "60"},
    {"hetven", "70"},
    {"korhazi", "Kórházi"},
    {"baleseti", "Baleseti"},
    {"szamf_ossz", "Számfejtett"},
    {"akt_passz", "A/P"},
    {"tap_jel", "Táppénz"},
    {"gy_taj", "Taj (gyermek)"},
    {"gy_szul_dat", "Születési idő (gy)"},
    {"egyeb_jogv", "E. jogviszony"},
    {"tap_alap", "Táppénz alapja"},
    {"ell_tip", "Ellátás"},
    {"tp_osszeg", "Táppénz összege"},
    {"floppy", nullptr},
};

const QList<Column> kCsed{
    {"ev", nullptr},
    {"negyed", nullptr},
    {"sorszam", nullptr},
    {"statusz", "Státusz"},
    {"taj", "TAJ"},
    {"nev", "Név"},
    {"szul_dat", "Születési idő"},
    {"bizt_jogv_tip", "Biztosítási jogviszony"},
    {"jogvisz", "Jogviszony"},
    {"varhszul", "Várható születési dátum"},
    {"gyeszul", "Gyermek születési ideje"},
    {"tgysfk", "Folyósítás kezdete"},
    {"tgysfv", "Folyosítás vége"},
    {"ujra", "Újra"},
    {"napalap", "Napi alap"},
    {"jovtip", "Jövedelem tip"},
    {"osszeg", "Összeg"},
    {"teljossz", "Teljes összeg"},
    {"floppy", nullptr},
};

const QList<Column> kGyed{
    {"ev", nullptr},
    {"negyed", nullptr},
    {"sorszam", nullptr},
    {"statusz", "Státusz"},
    {"taj", "TAJ"},
    {"nev", "Név"},
    {"nem", "Nem"},
    {"szul_dat", "Születési idő"},
    {"bizt_jogv_tip", "Biztosítási jogv."},
    {"jogvisz", "Jogviszony"},
    {"gytaj", "Gyerek TAJ"},
    {"gyeszul", "Gyerek születési ideje"},
    {"gyedfk", "Folyósítás kezdete"},
    {"gyedfv", "Folyósítás vége"},
    {"gyes", "GYED"},
    {"napalap", "Napi alap"},
    {"jovtip", "Jövedelem tip"},
    {"osszeg", "Összeg"},
    {"teljossz", "Teljes összeg"},
    {"floppy", nullptr},
};

// The lists live as long as the program, so callers may keep the reference. A kind other than Csed
// and Gyed gets the incapacity columns.
const QList<Column>& ColumnsOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return kCsed;
    case CaseKind::Gyed:
        return kGyed;
    }
    return kIncapacity;
}

const char* SystemName(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return "tetelsor2";
    case CaseKind::Gyed:
        return "tetelsor3";
    }
    return "Tetelsor";
}

} // namespace

FoundRecordGrid::FoundRecordGrid(CaseKind kind, QWidget* parent)
    : QTableWidget(parent), kind_(kind) {
    Name(this, QLatin1String(SystemName(kind)), store::DisplayNameOf(kind));
    const QList<Column>& columns = ColumnsOf(kind);
    setColumnCount(int(columns.size()));
    setRowCount(1);
    QStringList captions;
    // Captions hold accented letters and are read as UTF-8. A hidden column takes its database
    // name as header text, so value("ev") still reaches it.
    for (const Column& c : columns)
        captions << (c.caption ? QString::fromUtf8(c.caption) : QString::fromLatin1(c.column));
    setHorizontalHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i)
        setColumnHidden(i, columns[i].caption == nullptr);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    // Room for the header, one row and the horizontal scroll bar: a wide record can be scrolled,
    // and the grid takes no more height than that from the form.
    setMaximumHeight(horizontalHeader()->sizeHint().height() + rowHeight(0) +
                     horizontalScrollBar()->sizeHint().height() + 4 * frameWidth());
    hide();
}

void FoundRecordGrid::showRecord(const store::Row& row) {
    const QList<Column>& columns = ColumnsOf(kind_);
    // setItem() hands the new item to the table, which deletes the one it replaces, so the grid
    // can be refilled for record after record.
    for (int i = 0; i < columns.size(); ++i)
        setItem(0, i,
                new QTableWidgetItem(ShownValue(row, QString::fromLatin1(columns[i].column))));
    // After the items are in place, since the widths are measured from their text.
    resizeColumnsToContents();
    show();
}

QString FoundRecordGrid::value(const QString& caption) const {
    // The first match from the left wins, hidden columns included. Before the first showRecord()
    // row 0 has no items, and the item test turns that into an empty string.
    for (int i = 0; i < columnCount(); ++i)
        if (horizontalHeaderItem(i)->text() == caption && item(0, i))
            return item(0, i)->text();
    return {};
}

} // namespace dornave::ui
