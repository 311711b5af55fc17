/*
 * Builds the printable list of case records for one kind of case. A table of cells per kind says
 * which columns appear, in what order and under which captions. CaseListReport sets up the page
 * and title, then the store calls back with each selected row, which Record turns into a grid
 * band. Shown formats the single values according to the table definition and the column name. The
 * result is a report that the caller still has to render.
 */
#include "print/CaseListReport.h"

#include "store/CaseList.h"
#include "store/CaseTables.h"
#include "store/MasterDataRepository.h"
#include "store/Schema.h"

#include <span>

using namespace Qt::StringLiterals;

namespace dornave::print {

namespace {

using domain::CaseKind;

// One cell of a record: its caption, the column shown (a second one after "-" for a period) and
// a unit after the value.
struct Cell {
    // UTF-8, since captions carry Hungarian letters; the column names are plain ASCII.
    const char* caption;
    const char* column;
    // Null for a cell that shows one column; otherwise the column holding the end of the period.
    const char* until = nullptr;
    const char* unit = nullptr;
};

// The order here is the order on paper, row by row in five columns: the 28 cells make six rows,
// the last with three. The captions marked with an asterisk refer to kRateNote in the footer.
constexpr Cell kIncapacityCells[] = {
    {"Év", "ev"},
    {"Negyedév", "negyed"},
    {"Sorszám", "sorszam"},
    {"Név:", "nev"},
    {"TAJ", "taj"},
    {"Neme", "nem"},
    {"Születési év", "szul_dat"},
    {"Bizt. Jogviszony", "bizt_jogv_tip"},
    {"FEOR", "feor_kod"},
    {"Ker. kat.", "ker_kat"},
    {"Keresőképtelenség ideje", "ker_kezd", "ker_veg"},
    {"Betegszabadság", "betegszab"},
    {"50*", "hatvan"},
    {"60*", "hetven"},
    {"Kórházi*", "korhazi"},
    {"Baleseti", "baleseti"},
    {"Számfejtett összeg", "szamf_ossz", nullptr, "FT"},
    {"Aktív", "akt_passz"},
    {"Passzív napok", "passz_nap"},
    {"Táppénz jellege", "tap_jel"},
    {"TAJ (gyerek)", "gy_taj"},
    {"Szül. dátum (gyerek)", "gy_szul_dat"},
    {"Egyéb jogv.", "egyeb_jogv"},
    {"Táppénz alap", "tap_alap", nullptr, "FT"},
    {"Ellátás tip", "ell_tip"},
    {"Táppénz összege", "tp_osszeg", nullptr, "FT"},
    {"Korrekció éve:", "k_ev"},
    {"Negyedéve:", "k_nev"},
};

// 21 cells, so a record takes five rows and the last holds a single one.
constexpr Cell kCsedCells[] = {
    {"Év", "ev"},
    {"Negyedév", "negyed"},
    {"Sorszám", "sorszam"},
    {"Név:", "nev"},
    {"Státusz", "statusz"},
    {"TAJ", "taj"},
    {"Születési dátum", "szul_dat"},
    {"Bizt. Jogviszony", "bizt_jogv_tip"},
    {"Folyósítás ideje", "tgysfk", "tgysfv"},
    {"Egyéb jogviszony:", "jogvisz"},
    {"Várható születés", "varhszul"},
    {"Újra", "ujra"},
    {"Jövedelem típus", "jovtip"},
    {"Gyermek születési ideje", "gyeszul"},
    {"Napi alap", "napalap"},
    {"Összeg", "osszeg"},
    {"Teljes összeg", "teljossz"},
    {"Visszamenőleges:", "vissza"},
    {"Visszamenőlegesen utalt", "visszossz"},
    {"Korrekció éve:", "k_ev"},
    {"Negyedéve:", "k_nev"},
};

// 24 cells in five rows. The three daily bases are matched by the start of their column names in
// Shown.
constexpr Cell kGyedCells[] = {
    {"Év", "ev"},
    {"Negyedév", "negyed"},
    {"Sorszám", "sorszam"},
    {"Név:", "nev"},
    {"Státusz", "statusz"},
    {"TAJ", "taj"},
    {"Neme", "nem"},
    {"Születési dátum", "szul_dat"},
    {"Bizt. Jogviszony", "bizt_jogv_tip"},
    {"Folyósítás ideje", "gyedfk", "gyedfv"},
    {"Egyéb jogviszony:", "jogvisz"},
    {"Gyermek TAJ", "gytaj"},
    {"Újra", "gyes"},
    {"Jövedelem típusa", "jovtip"},
    {"Gyermek születése", "gyeszul"},
    {"Napi alap", "napalap"},
    {"Napi alap2", "napalap2"},
    {"Napi alap3", "napalap3"},
    {"Összeg", "osszeg"},
    {"Teljes összege", "teljossz"},
    {"Visszamenőleges:", "vissza"},
    {"Visszamenőlegesen utalt:", "visszaossz"},
    {"Korrekció éve:", "k_ev"},
    {"Negyedéve:", "k_nev"},
};

// The span points into arrays with static lifetime, so it stays valid after the return. Incapacity
// shares the final return with any value outside the enumerators.
std::span<const Cell> CellsOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return kCsedCells;
    case CaseKind::Gyed:
        return kGyedCells;
    }
    return kIncapacityCells;
}

QString TitleOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return u"Csecsemőgondozási díj negyedéves jelentése"_s;
    case CaseKind::Gyed:
        return u"GYED negyedéves jelentése"_s;
    }
    return u"Keresőképtelenségi esetek negyedéves jelentése"_s;
}

// Dates as they are typed, daily bases with their decimal comma, the rest as stored.
QString Shown(const store::TableDef& table, const store::Row& row, const char* column) {
    // Compared with the table's column names regardless of case, but with the daily base names
    // below exactly, so the cell tables must keep these in lower case.
    const QString name = QLatin1String(column);
    const QString value = row.value(name).toString();
    for (const store::ColumnDef& c : table.columns)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0 &&
            c.type == store::ColumnType::Date)
            return QString(value).replace(u'-', u'.');
    // The start of the name covers napalap, napalap2 and napalap3; 12345.67 becomes "12345,67". A
    // column of date type has already returned above, with 2024-03-15 turned into "2024.03.15".
    if (name == u"tap_alap" || name.startsWith(u"napalap"))
        return value.trimmed().replace(u'.', u',');
    return value;
}

// One record becomes one band, so a page break falls between records rather than inside one that
// fits on a page.
FieldGrid Record(CaseKind kind, const store::TableDef& table, const store::Row& row) {
    FieldGrid grid{{}, 5};
    for (const Cell& cell : CellsOf(kind)) {
        QString value = Shown(table, row, cell.column);
        // Both ends go through Shown, giving for instance "2024.01.05-2024.01.20".
        if (cell.until)
            value += u'-' + Shown(table, row, cell.until);
        // An empty amount stays empty rather than showing a unit alone; 50000 becomes "50000 FT".
        if (cell.unit && !value.isEmpty())
            value += u' ' + QLatin1String(cell.unit);
        grid.fields.push_back({QString::fromUtf8(cell.caption), value});
    }
    return grid;
}

} // namespace

BandedReport CaseListReport(store::Database& db, CaseKind kind,
                            const domain::lists::ListFilter& filter, domain::lists::ListOrder order,
                            const QDateTime& printedAt) {
    // Without a master record the employer's fields are printed empty and the list is still made.
    const auto master = store::MasterDataRepository(db).first().value_or(store::MasterData{});
    BandedReport r;
    r.SetOrientation(QPageLayout::Landscape);
    r.SetPageHeader(u"Dornave for Windows V7.96"_s);
    r.Add(TextBand{{TitleOf(kind)}, Align::Center, {14, true}})
        .Add(FieldBlock{
            {}, {{u"Nyilvántartási szám:"_s, master.nyilv_szam}, {u"Név:"_s, master.nev}}, false});
    // Tells the reader that the list is not complete.
    if (!filter.empty())
        r.Add(TextBand{{u"Szűrt lista"_s}, Align::Left, {10, true}});
    // The definition supplies the column types Shown needs; the table of the kind has to be in the
    // schema, as the result is dereferenced at once.
    const store::TableDef& table = *store::FindTable(store::TablesFor(kind).cases);
    // The callback adds the bands as the rows arrive, so the records keep the order in which the
    // store delivers them, below the title already added.
    store::CaseList(db, kind).listahoz(
        filter, order, [&](const store::Row& row) { r.Add(Record(kind, table, row)); });
    // "%1" stays in the text until Render fills in the page number. The right-hand text is left
    // empty because the page number would replace it, and the rate note goes only with the
    // incapacity list, whose captions refer to it.
    r.SetFooter({u"Készült: "_s + printedAt.toString(u"yyyy.MM.dd HH:mm:ss"_s),
                 {},
                 u"%1. oldal"_s,
                 kind == CaseKind::Incapacity ? kRateNote : QString()});
    return r;
}

} // namespace dornave::print
