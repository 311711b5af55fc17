#pragma once

#include <array>
#include <span>
#include <string_view>

namespace dornave::domain::monthly {

// The reporting years of the monthly report: from 2008 up to the current year. The usage and
// labels below are known up to kLastUsageYear; a later year uses those of that year.
inline constexpr int kFirstYear = 2008;
inline constexpr int kLastUsageYear = 2023;

// The year whose usage and labels apply to a reporting year.
constexpr int UsageYear(int year) {
    return year > kLastUsageYear ? kLastUsageYear : year;
}

// The pages of the entry form, in order, and the grids on them.
enum class Page { Letszam, Tappenz, Tappenz2, Betegszab };
enum class Grid { Letszam, Tappenz, Passziv, Osszesen, Betegszab, Tgy, Gyed };

constexpr Page PageOf(Grid grid) {
    switch (grid) {
    case Grid::Letszam:
        return Page::Letszam;
    case Grid::Tappenz:
        return Page::Tappenz;
    case Grid::Passziv:
    case Grid::Osszesen:
        return Page::Tappenz2;
    case Grid::Betegszab:
    case Grid::Tgy:
    case Grid::Gyed:
        break;
    }
    return Page::Betegszab;
}

// A text from the year `from` on, until the year of the next entry of its list.
struct YearText {
    int from = 0;
    std::string_view text;
};

// When the entry form offers a counter.
struct Offer {
    int shownUntil = 0;     // hidden after this year; 0: every year
    int everyMonthFrom = 0; // before this year December alone offers it; 0: every month
    int loadedFrom = 0;     // a stored row of an earlier year opens it as "0"; 0: every year
};

// One counter of `havi`: its column, its position in the table (from 1) and its width on the form.
struct Cell {
    std::string_view name;
    int position = 0;
    int width = 0;
    Offer offer{};

    bool empty() const { return name.empty(); }
};

// One line of a grid of the entry form: its label by year and its counters by the grid's column.
struct Line {
    std::string_view id; // names the line's label: "GYAP", "BTP_F"
    Grid grid;
    std::span<const YearText> caption;
    std::array<Cell, 5> cells;
};

// Every line of the entry form, page by page, grid by grid, top to bottom; together they hold
// the 134 counters of `havi` (positions 3 to 108 and 110 to 137).
std::span<const Line> Lines();

// The counters in the order the focus goes through them: line by line, left to right.
std::span<const Cell* const> CountersInOrder();
const Cell* FindCounter(std::string_view name);
const Line* LineOf(std::string_view counter);

std::string_view CaptionIn(std::span<const YearText> texts, int year);
std::string_view CaptionIn(const Line& line, int year);

// Shown in the year (a hidden field keeps its value and is not offered); a line is shown while
// any of its counters is.
bool IsShown(const Cell& cell, int year);
bool IsShown(const Line& line, int year);
// Offered in the month: shown and, for the counters of December, the month allows it.
bool IsOffered(const Cell& cell, int year, int month);

// The computed totals of the "Mindösszesen" line; OSSZ_IG is typed.
inline constexpr std::array<std::string_view, 4> kTotals{"OSSZ_NAP", "OSSZ_KE", "OSSZ_AE",
                                                         "OSSZ_FT"};
bool IsTotal(std::string_view counter);

// The six headcount counters, positions 3 to 8.
inline constexpr std::array<std::string_view, 6> kHeadcounts{"STAT_155", "STAT_75",   "STAT_04",
                                                             "STAT_07",  "NYUGD_155", "NYUGD_HO"};

// "Betegszabadság adatai / TGYS / GYED / ÖFD" or its later "CSED" form.
std::string_view FourthPageCaption(int year);
// The footnote of the rate lines: "* Csak a 2009. augusztus 1-je előtt kezdődött, áthúzódó
// esetek.", shown in 2010 alone.
inline constexpr std::string_view kRateFootnote =
    "* Csak a 2009. augusztus 1-je előtt kezdődött, áthúzódó esetek.";
bool IsRateFootnoteShown(int year);
// The male column: "Férfi" where every month offers it, "Férfi (csak dec.)" elsewhere.
std::string_view MaleCaption(int year, int month);

} // namespace dornave::domain::monthly
