/*
 * Builds the tabs of the monthly entry form from the domain's tables of lines and cells, then
 * adapts them to a year. The constructor lays out each grid on its page through addGrid(), which
 * files the fields and labels in hashes by name or line id; order_ and showYear() later find them
 * there. The GridLook table supplies the headers and is matched with a line's cells by position,
 * so both must keep the same column order. The two result pages are added last and start hidden.
 */
#include "ui/monthly/MonthlyFields.h"

#include "ui/common/ErrorPage.h"
#include "ui/common/Naming.h"
#include "ui/monthly/CounterEdit.h"
#include "ui/monthly/Utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace dornave::ui {

namespace {

using namespace domain::monthly;

// The column headers of a grid by the position of the line's counters, and a header over some
// of them.
struct GridLook {
    Grid grid;
    // Index c stands over cells[c] of a line, in layout column c + 1; null means no header there.
    std::array<const char*, 5> headers;
    const char* group = nullptr;
    // Counted in counter positions from 0: first 1 and count 2 span counters 1 and 2, which are
    // layout columns 2 and 3.
    int groupFirst = 0;
    int groupCount = 0;
};

constexpr std::array<const char*, 5> kSickPayHeaders{"Napok száma", "Kezdő", "Áthúzódó",
                                                     "Kiadás (FT)", nullptr};
// These two are indices into the headers of Grid::Gyed below; reordering those headers means
// changing them too.
constexpr int kMaleColumn = 3;
constexpr int kSwitchOverColumn = 2;

// Each grid that occurs in Lines() needs an entry, because the lookups use the result of find_if
// without testing for the end. The order of the entries is also the order of the grids on a page
// from top to bottom.
const GridLook kGrids[] = {
    {Grid::Letszam, {}},
    {Grid::Tappenz, kSickPayHeaders, "Esetek száma", 1, 2},
    {Grid::Passziv, kSickPayHeaders, "Esetek száma", 1, 2},
    {Grid::Osszesen,
     {"Napok száma", "Kezdő esetek", "Áthúzódó esetek", "Igénybevevők (fő)", "Kiadás (FT)"}},
    {Grid::Betegszab,
     {"Napok száma", "Tp. folyt. nélkül", "Tp. folytatással", "Kiadás (FT)", nullptr},
     "Esetek száma",
     1,
     2},
    {Grid::Tgy, {"Napok száma", "Igénybevevők (fő)", "Kiadás (FT)", nullptr, nullptr}},
    {Grid::Gyed,
     {"Napok száma", "Igénybevevők (fő)", "Átváltás GYES-ről", "Férfi (csak dec.)", "Kiadás (FT)"}},
};

const char* const kPageNames[] = {"Létszámadatok", "Táppénzes adatok", "Táppénzes adatok II.",
                                  "Betegszabadság adatai / TGYS / GYED / ÖFD"};

QLabel* Header(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

MonthlyFields::MonthlyFields(QTabWidget* pages) : pages_(pages) {
    // The pages are added in the order of the Page values, so that a Page can serve as a tab
    // index, as in showYear().
    for (int p = 0; p < 4; ++p) {
        auto* page = new QWidget(pages);
        page->setObjectName(QStringLiteral("ts%1").arg(p + 1));
        auto* layout = new QVBoxLayout(page);
        for (const GridLook& look : kGrids)
            if (int(PageOf(look.grid)) == p)
                layout->addWidget(addGrid(page, look.grid));
        if (p == int(Page::Tappenz)) {
            footnote_ = new QLabel(Utf8(kRateFootnote), page);
            footnote_->setObjectName(QStringLiteral("lblcsillag"));
            layout->addWidget(footnote_);
        }
        layout->addStretch();
        pages->addTab(page, QString::fromUtf8(kPageNames[p]));
        counterPages_ << page;
    }
    // Only now do all the grids exist; QHash::value() would put a null pointer into order_ for a
    // counter not yet made.
    for (const Cell* cell : CountersInOrder())
        order_ << counters_.value(Utf8(cell->name));
    errors_ = new ErrorPage(pages);
    errors_->setObjectName(QStringLiteral("tshiba"));
    errors_->memo()->setObjectName(QStringLiteral("memohiba"));
    pages->addTab(errors_, QStringLiteral("HIBLISTA"));
    warnings_ = new ErrorPage(pages);
    warnings_->setObjectName(QStringLiteral("tsfigy"));
    warnings_->memo()->setObjectName(QStringLiteral("memofigy"));
    pages->addTab(warnings_, QStringLiteral("FIGYELMEZTETÉS"));
    errors_->setPageVisible(false);
    warnings_->setPageVisible(false);
}

QWidget* MonthlyFields::addGrid(QWidget* page, Grid grid) {
    const GridLook& look = *std::find_if(std::begin(kGrids), std::end(kGrids),
                                         [grid](const GridLook& g) { return g.grid == grid; });
    auto* box = new QWidget(page);
    auto* layout = new QGridLayout(box);
    layout->setColumnStretch(0, 1);
    // The next free layout row. A grid with a group has the group in row 0, the headers in row 1
    // and its first line in row 2; the headcount grid has neither and starts its lines at 0.
    int row = 0;
    if (look.group) {
        layout->addWidget(Header(look.group, box), row++, look.groupFirst + 1, 1, look.groupCount);
    }
    if (look.headers[0]) {
        for (int c = 0; c < 5; ++c) {
            if (!look.headers[std::size_t(c)])
                continue;
            QLabel* header = Header(look.headers[std::size_t(c)], box);
            if (grid == Grid::Gyed && c == kMaleColumn)
                maleHeader_ = header;
            if (grid == Grid::Gyed && c == kSwitchOverColumn)
                switchOverHeader_ = header;
            layout->addWidget(header, row, c + 1);
        }
        ++row;
    }
    for (const Line& line : Lines()) {
        if (line.grid != grid)
            continue;
        const QString id = Utf8(line.id);
        auto* label = new QLabel(box);
        label->setObjectName(QStringLiteral("lbl") + id);
        // The headcount labels are sentences; the grid lines' fit on one line.
        label->setWordWrap(grid == Grid::Letszam);
        layout->addWidget(label, row, 0);
        lineLabels_.insert(id, label);
        lineWidgets_[id] << label;
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const Cell& cell = line.cells[c];
            // An unused cell leaves its column blank, so later fields stay under their own
            // headers.
            if (cell.empty())
                continue;
            auto* edit = new CounterEdit(cell.width, box);
            const QString name = Utf8(cell.name);
            edit->setObjectName(name);
            layout->addWidget(edit, row, int(c) + 1);
            counters_.insert(name, edit);
            lineWidgets_[id] << edit;
        }
        ++row;
    }
    return box;
}

void MonthlyFields::showYear(int year, int month) {
    for (const Line& line : Lines()) {
        const QString id = Utf8(line.id);
        const QString caption = Utf8(CaptionIn(line, year));
        lineLabels_.value(id)->setText(caption);
        for (QWidget* w : lineWidgets_.value(id))
            w->setVisible(IsShown(line, year));
        const GridLook& look =
            *std::find_if(std::begin(kGrids), std::end(kGrids),
                          [&line](const GridLook& g) { return g.grid == line.grid; });
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            const Cell& cell = line.cells[c];
            if (cell.empty())
                continue;
            CounterEdit* edit = counters_.value(Utf8(cell.name));
            // Comes after the pass over the line's widgets, which include this field, so the
            // cell's own setting has the last word.
            edit->setVisible(IsShown(cell, year));
            const char* header = look.headers[c];
            // Headcount fields have no column header and get the caption alone.
            Name(edit, edit->objectName(),
                 header ? caption + QStringLiteral(", ") + QString::fromUtf8(header) : caption);
        }
    }
    switchOverHeader_->setVisible(IsShown(*FindCounter("GYD_ATV"), year));
    maleHeader_->setText(Utf8(MaleCaption(year, month)));
    footnote_->setVisible(IsRateFootnoteShown(year));
    pages_->setTabText(int(Page::Betegszab), Utf8(FourthPageCaption(year)));
}

void MonthlyFields::showPageOf(const QWidget* field) {
    // A widget on none of these pages, such as a button of the form, leaves the current page in
    // front.
    for (QWidget* page : counterPages_)
        if (page->isAncestorOf(field))
            pages_->setCurrentWidget(page);
}

void MonthlyFields::showFirstPage() {
    pages_->setCurrentIndex(0);
}

} // namespace dornave::ui
