/*
 * Turns monthly rows into a printable report, one page for each row. The captions, the choice of
 * lines and the footnotes come from the layout of the reporting year; the figures are the row's
 * own texts, and nothing is added up here. AddPage puts the bands of a page in order and calls one
 * builder per table. The builders find a line's counters through EntryLine, except for the
 * headcounts, where the line is itself the counter name.
 */
#include "print/MonthlyForm.h"

#include "domain/monthly/Counters.h"
#include "print/MonthlyFormLayouts.h"
#include "store/MonthlyRepository.h"
#include "store/MonthlyRows.h"

using namespace Qt::StringLiterals;

namespace dornave::print {

namespace {

using domain::monthly::Cell;
using domain::monthly::Grid;
using domain::monthly::MonthlyRow;

constexpr TextStyle kTitleStyle{11, true};
constexpr TextStyle kSectionStyle{8.5, true};
constexpr TextStyle kCellStyle{7, false};
constexpr TextStyle kFootnoteStyle{6.5, false};

const domain::monthly::Line& EntryLine(std::string_view id) {
    for (const auto& line : domain::monthly::Lines())
        if (line.id == id)
            return line;
    // Passing an id that Lines() lacks is undefined behaviour, not an error to catch: a new id in
    // a layout table needs its entry line first.
    Q_UNREACHABLE();
}

// A cell without a name prints as a blank and is not looked up in the row.
QString Text(const MonthlyRow& row, const Cell& cell) {
    return cell.empty() ? QString() : QString::fromStdString(row.text(cell.name));
}

// A line's counters in the columns Napok / Kezdő / Áthúzódó / Igénybevevők / Kiadás: the sick-pay
// lines have no claimants but the three last ones.
QStringList SickPayRow(const MonthlyRow& row, const PrintedLine& printed) {
    const auto& line = EntryLine(printed.line);
    const auto& c = line.cells;
    // An Osszesen line is read as five counters, with the claimants fourth and the expenditure
    // fifth. In the other lines the fourth counter is the expenditure, so a blank claimants cell
    // goes in before it to keep it in the last column.
    if (line.grid == Grid::Osszesen)
        return {printed.caption, Text(row, c[0]), Text(row, c[1]),
                Text(row, c[2]), Text(row, c[3]), Text(row, c[4])};
    return {printed.caption, Text(row, c[0]), Text(row, c[1]),
            Text(row, c[2]), QString(),       Text(row, c[3])};
}

// Every counter of the entry line in its order, behind the caption; `skip` leaves one out.
QStringList PlainRow(const MonthlyRow& row, const PrintedLine& printed, int skip = -1) {
    QStringList cells{printed.caption};
    const auto& line = EntryLine(printed.line);
    // `skip` is a position in line.cells, counted before the empty cells are dropped. A dropped
    // cell leaves no gap, so the counters that remain have to match the table's columns in number
    // and order.
    for (int i = 0; i < int(line.cells.size()); ++i)
        if (i != skip && !line.cells[std::size_t(i)].empty())
            cells << Text(row, line.cells[std::size_t(i)]);
    return cells;
}

TableColumn Caption(const QString& header, double share) {
    return {header, share, Align::Left};
}

TableBand Headcounts(const MonthlyFormTexts& t, const MonthlyRow& row) {
    TableBand table{{Caption({}, 8), TableColumn{{}, 1}}, {}, {}, kCellStyle};
    // The tab of line 7 lines its dash up with the one of line 6.
    for (const PrintedLine& line : t.headcounts)
        table.rows.push_back({QString(line.caption).replace(u'\t', QString(10, u' ')),
                              QString::fromStdString(row.text(std::string(line.line)))});
    return table;
}

TableBand SickPay(const MonthlyFormTexts& t, const MonthlyRow& row) {
    TableBand table{{Caption(u"Megnevezés"_s, 4.2),
                     {u"Napok száma"_s},
                     {u"Kezdő esetek száma"_s},
                     {u"Áthúzódó esetek száma"_s},
                     {u"Igénybevevők száma (fő)"_s},
                     {t.expenditure, 1.3}},
                    {},
                    {},
                    kCellStyle};
    for (const PrintedLine& line : t.sickPay)
        table.rows.push_back(SickPayRow(row, line));
    return table;
}

TableBand SickLeave(const MonthlyFormTexts& t, const MonthlyRow& row) {
    TableBand table{{Caption(u"Megnevezés"_s, 4.2),
                     {u"Napok száma"_s},
                     {u"tp. folyt. nélkül"_s},
                     {u"tp. folytatással"_s},
                     {t.expenditure, 1.3}},
                    {{u"Esetek száma"_s, 2, 2}},
                    {},
                    kCellStyle};
    for (const PrintedLine& line : t.sickLeave)
        table.rows.push_back(PlainRow(row, line));
    return table;
}

TableBand InfantCare(const MonthlyFormTexts& t, const MonthlyRow& row) {
    return {{Caption(u"Megnevezés"_s, 4.2),
             {u"Napok száma"_s},
             {u" Igénybevevők száma"_s},
             {t.expenditure, 1.3}},
            {},
            {PlainRow(row, t.infantCare)},
            kCellStyle};
}

TableBand Gyed(const MonthlyFormTexts& t, const MonthlyRow& row) {
    TableBand table{
        {Caption(u"Megnevezés"_s, 4.2), {u"Napok száma"_s}, {u"száma"_s}}, {}, {}, kCellStyle};
    // With this column the table has six, without it five. The `skip` passed to PlainRow below
    // rests on the same flag, so the two have to change together.
    if (t.switchOvers)
        table.columns.push_back({u"átváltás GYES-ről"_s, 1.3});
    table.columns.push_back({u"férfi csak dec.-ben"_s, 1.3});
    table.columns.push_back({u"Kiadás (FT)"_s, 1.3});
    // The group heading starts at column 2, counted from 0, and stops short of the expenditure: it
    // covers columns 2 to 4 with the switch-overs, 2 and 3 without.
    table.groups = {{u"Igénybevevők"_s, 2, t.switchOvers ? 3 : 2}};
    // GYD_ATV, the third counter of the GYED line, is printed only where the layout has it.
    for (const PrintedLine& line : t.gyed)
        table.rows.push_back(PlainRow(row, line, t.switchOvers ? -1 : 2));
    return table;
}

void AddPage(BandedReport& r, const MonthlyFormTexts& t, const QString& targyho,
             const MonthlyRow* row) {
    r.Add(TextBand{{t.title}, Align::Center, kTitleStyle})
        .Add(TextBand{{targyho + u" hónapról"_s}, Align::Center, kSectionStyle});
    // The two bands above need no row, but everything below dereferences it, so this return has to
    // stay between them.
    if (!row)
        return;
    r.Add(FieldBlock{
              {}, {{u"4. Jogviszony kódja:"_s, QString::fromStdString(row->fogl_jell)}}, false})
        .Add(TextBand{{u"I. Létszámadatok"_s}, Align::Left, kSectionStyle})
        .Add(Headcounts(t, *row))
        .Add(TextBand{{u"II. Táppénzes adatok"_s}, Align::Left, kSectionStyle})
        .Add(SickPay(t, *row))
        .Add(TextBand{{u" III. Betegszabadság adatai"_s}, Align::Left, kSectionStyle})
        .Add(SickLeave(t, *row))
        .Add(TextBand{{t.sectionIV}, Align::Left, kSectionStyle})
        .Add(InfantCare(t, *row))
        .Add(Gyed(t, *row));
    if (!t.footnotes.isEmpty())
        r.Add(TextBand{t.footnotes, Align::Left, kFootnoteStyle});
}

} // namespace

BandedReport MonthlyForm(int year, const QString& targyho, const std::vector<MonthlyRow>& rows) {
    // One layout serves all rows, chosen by the year argument and not by the month a row carries.
    const MonthlyFormTexts texts = MonthlyFormTextsOf(year);
    BandedReport r;
    r.SetMargins(QMarginsF(2, 5, 2, 4));
    r.SetBandGap(1.5);
    // The `targyho` argument is used only here; when there are rows, each page shows the month of
    // its own row.
    if (rows.empty())
        AddPage(r, texts, targyho, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The break goes before every page but the first, so the report neither starts nor ends
        // with one.
        if (i > 0)
            r.Add(PageBreak{});
        AddPage(r, texts, QString::fromStdString(rows[i].targyho), &rows[i]);
    }
    return r;
}

BandedReport StoredMonthlyForm(store::Database& db, const QString& year, const QString& month) {
    // The parts are joined without padding, so the month has to come in its stored form: "2024"
    // and "03" give "202403", but "3" would give "20243".
    const QString targyho = year + month;
    std::vector<MonthlyRow> rows;
    for (const store::Row& row : store::MonthlyRepository(db).month(targyho))
        rows.push_back(store::ToMonthlyRow(row));
    // A year that is not a number becomes 0 here, and MonthlyFormTextsOf answers that with the
    // oldest layout.
    return MonthlyForm(year.toInt(), targyho, rows);
}

} // namespace dornave::print
