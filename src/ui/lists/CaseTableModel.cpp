/*
 * Feeds the list window's grid from a case table without loading it whole. setFilter() counts the
 * matching records and forgets the cached pages; after that the view's calls to data() go through
 * record() to pageOf(), which reads a page from the store when it is first needed and keeps a
 * limited number of them. Until setFilter() has run the model has columns but no rows. The column
 * lists at the top fix both what the grid shows and in which order.
 */
#include "ui/lists/CaseTableModel.h"

#include "store/CaseList.h"
#include "store/CaseTables.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QSet>

namespace dornave::ui {

using domain::CaseKind;

namespace {

constexpr int kPageRows = 200;
// At 200 rows a page this caps the cache at 3200 rows, whatever the size of the table.
constexpr qsizetype kPagesKept = 16;

const QList<GridColumn> kIncapacity{
    {"ev", "Év"},
    {"negyed", "Negyed"},
    {"sorszam", "Sorszám"},
    {"taj", "TAJ"},
    {"nev", "Név"},
    {"nem", "Neme"},
    {"szul_dat", "Szül"},
    {"bizt_jogv_tip", "Bizt_jogv_tip"},
    {"feor_kod", "FEOR"},
    {"ker_kat", "Ker_kat"},
    {"ker_kezd", "Ker_kezd"},
    {"ker_veg", "Ker_veg"},
    {"betegszab", "Betegszab."},
    {"hatvan", "50"},
    {"hetven", "60"},
    {"korhazi", "Kórházi"},
    {"baleseti", "Baleseti"},
    {"szamf_ossz", "Számf_össz"},
    {"akt_passz", "Akt/passz"},
    {"passz_nap", "Passz. napok"},
    {"tap_jel", "Táppénz jellege"},
    {"gy_taj", "Gyerek TAJ"},
    {"gy_szul_dat", "Gyerek szül_dat"},
    {"egyeb_jogv", "Egyéb jogv."},
    {"tap_alap", "Táppénz alapja"},
    {"ell_tip", "Ellátás tip."},
    {"tp_osszeg", "Táppénz összeg"},
};

const QList<GridColumn> kCsed{
    {"ev", "Év"},
    {"negyed", "Negyedév"},
    {"sorszam", "Sorszám"},
    {"statusz", "Státusz"},
    {"taj", "TAJ"},
    {"nev", "Név"},
    {"szul_dat", "Születési dátum"},
    {"bizt_jogv_tip", "Bizt_jogv_tip"},
    {"jogvisz", "Jogvisz"},
    {"varhszul", "Várható születés"},
    {"gyeszul", "Gyerek születése"},
    {"vissza", "vissza"},
    {"tgysfk", "Folyósítás kezdete"},
    {"tgysfv", "Folyósítás vége"},
    {"ujra", "Újra"},
    {"napalap", "Napalap"},
    {"jovtip", "Jövtip"},
    {"osszeg", "Összeg"},
    {"visszossz", "visszossz"},
    {"teljossz", "Teljes összeg"},
};

const QList<GridColumn> kGyed{
    {"ev", "Év"},
    {"negyed", "Negyedév"},
    {"sorszam", "Sorszám"},
    {"statusz", "Státusz"},
    {"taj", "TAJ"},
    {"nev", "Név"},
    {"nem", "Nem"},
    {"szul_dat", "Születési dátum"},
    {"bizt_jogv_tip", "Bizt_jogv_tip"},
    {"jogvisz", "Jogvisz"},
    {"gytaj", "Gyermek TAJ"},
    {"gyeszul", "Gyermek születése"},
    {"gyedfk", "Folyósítás kezdete"},
    {"gyedfv", "Folyósítás vége"},
    {"gyes", "Újra"},
    {"napalap", "Napalap"},
    {"napalap2", "Napalap2"},
    {"napalap3", "Napalap3"},
    {"vissza", "vissza"},
    {"jovtip", "Jövtip"},
    {"osszeg", "Összeg"},
    {"visszaossz", "visszaossz"},
    {"teljossz", "Teljes összeg"},
};

// Decides by name alone: a column that is a date in any table of the schema counts as one
// everywhere. The set is built on the first call and kept, and both sides are lowercased so that
// case does not matter.
bool IsDateColumn(const QString& column) {
    static const QSet<QString> dates = [] {
        QSet<QString> names;
        for (const store::TableDef& t : store::Tables())
            for (const store::ColumnDef& c : t.columns)
                if (c.type == store::ColumnType::Date)
                    names.insert(QString::fromLatin1(c.name).toLower());
        return names;
    }();
    return dates.contains(column.toLower());
}

} // namespace

QList<GridColumn> GridColumnsOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return kCsed;
    case CaseKind::Gyed:
        return kGyed;
    }
    // Incapacity leaves the switch to arrive here, which also gives the function a result for a
    // value outside the listed kinds.
    return kIncapacity;
}

QString ShownValue(const store::Row& row, const QString& column) {
    const QString value = row.value(column).toString();
    return IsDateColumn(column) ? QString(value).replace(u'-', u'.') : value;
}

CaseTableModel::CaseTableModel(store::Database& db, CaseKind kind, QObject* parent)
    : QAbstractTableModel(parent), db_(db), kind_(kind), columns_(GridColumnsOf(kind)) {
}

void CaseTableModel::setFilter(const domain::lists::ListFilter& filter) {
    beginResetModel();
    filter_ = filter;
    pages_.clear();
    recent_.clear();
    // The old count must not outlive the old filter: if counting fails, the reset ends with zero
    // rows rather than with rows of the previous table.
    count_ = 0;
    try {
        count_ = store::CaseList(db_, kind_).count(filter_);
    } catch (...) {
        endResetModel(); // an empty table; the caller reports the failure
        throw;
    }
    endResetModel();
}

// Returns the cached page holding the row, loading it if needed. recent_ lists the same pages as
// pages_ in order of use, and asking for a page moves it to the end.
const QList<store::Row>& CaseTableModel::pageOf(int row) const {
    const int page = row / kPageRows;
    recent_.removeOne(page);
    recent_.append(page);
    if (!pages_.contains(page)) {
        // The wanted page is already last in recent_, so takeFirst() yields the one unused for
        // longest. With 16 pages held, loading a 17th drops one first.
        if (pages_.size() >= kPagesKept)
            pages_.remove(recent_.takeFirst());
        try {
            pages_.insert(page,
                          store::CaseList(db_, kind_).rows(filter_, page * kPageRows, kPageRows));
        } catch (const store::StoreError&) {
            // The view is painting: the rows stay empty until they can be read.
            static const QList<store::Row> kNone;
            // A failed page is not cached, so the next request tries again. Left in recent_, its
            // number could later be taken for eviction and free nothing.
            recent_.removeOne(page);
            return kNone;
        }
    }
    return pages_[page];
}

store::Row CaseTableModel::record(int row) const {
    if (row < 0 || row >= count_)
        return {};
    // The reference points into pages_ and may not survive the loading of another page, so the row
    // is returned by value.
    const QList<store::Row>& page = pageOf(row);
    // Row 437 is on page 2, which starts at row 400, at position 37. The page can be shorter than
    // count_ suggests if a read failed or the table shrank since the count.
    const int at = row % kPageRows;
    return at < page.size() ? page[at] : store::Row();
}

// A valid parent is a cell, and cells of a flat table have no children.
int CaseTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int CaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CaseTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return ShownValue(record(index.row()), QLatin1String(columns_[index.column()].column));
}

QVariant CaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(columns_[section].heading);
}

} // namespace dornave::ui
