/*
 * Looks up statutory amounts by calendar year in arrays compiled into the program. The wage and
 * maximum tables hold whole forints, the daily-base tables fillér, so 350000 there means 3500 Ft.
 * ByYear gives zero outside a table, and the daily values are worked out from the minimum wage
 * instead of being stored. FixedDailyBase does not use ByYear and finds a row for every start.
 */
#include "domain/childcare/BenefitTables.h"

#include <array>
#include <span>

namespace dornave::domain::childcare {

namespace {

// Value of `year` in a table whose first entry belongs to `firstYear`; 0 outside it.
template <typename T> T ByYear(std::span<const T> table, int firstYear, int year) {
    // The position is the distance from the first year, so a table may have no gaps and new years
    // go at its end: 2016 in kGuaranteedWageMinimum is entry 2, 129000. Indexing a span is
    // unchecked, hence the test first.
    if (year < firstYear || year >= firstYear + static_cast<int>(table.size()))
        return T{};
    return table[static_cast<std::size_t>(year - firstYear)];
}

constexpr std::array<std::int64_t, 21> kMinimumWage{
    50000,  53000,  57000,  62500,  65500,  69000,  71500,  // 2003–2009
    73500,  78000,  93000,  98000,  101500, 105000, 111000, // 2010–2016
    127500, 138000, 149000, 161000, 167400, 200000, 232000, // 2017–2023
};

// 83000 for 2004 and 2005, then 70 % of twice the minimum wage, kept as the published figures.
constexpr std::array<std::int64_t, 20> kGyedMonthlyMaximum{
    83000,  83000,  87500,  91700,  96600,  100100, 102900, // 2004–2010
    109200, 130200, 137200, 142100, 147000, 155400, 178500, // 2011–2017
    193200, 208600, 225400, 234360, 280000, 324800,         // 2018–2023
};

constexpr std::array<std::int64_t, 10> kGuaranteedWageMinimum{
    118000, 122000, 129000, 161000, 180500, // 2014–2018
    195000, 210600, 219000, 260000, 296400, // 2019–2023
};

struct SubstituteRow {
    Filler type2, type3;
};
constexpr std::array<SubstituteRow, 9> kSubstituteDailyBase{{
    {350000, 406667}, // 2015
    {370000, 430000}, // 2016
    {425000, 536667}, // 2017
    {460000, 601667}, // 2018
    {496600, 651700}, // 2019
    {702000, 536667}, // 2020
    {730000, 558000}, // 2021
    {866667, 666667}, // 2022
    {988000, 773333}, // 2023
}};

struct FixedRow {
    int fromYear;
    Filler mode8Type2, mode6Type3;
};
// Each row holds from 1 January of its year; the first row also covers every earlier start.
constexpr std::array<FixedRow, 7> kFixedDailyBase{{
    {2017, 370000, 206617},
    {2018, 460000, 206617},
    {2019, 496600, 206617},
    {2020, 702000, 295167},
    {2021, 730000, 306900},
    {2022, 866667, 366666},
    {2023, 988000, 425333},
}};

} // namespace

std::int64_t MinimumWage(int year) {
    return ByYear<std::int64_t>(kMinimumWage, 2003, year);
}

std::int64_t GyedMonthlyMaximum(int year) {
    return ByYear<std::int64_t>(kGyedMonthlyMaximum, 2004, year);
}

std::int64_t GuaranteedWageMinimum(int year) {
    return ByYear<std::int64_t>(kGuaranteedWageMinimum, 2014, year);
}

Exact DoubleDailyValue(int year) {
    // Kept as a fraction so that the caller decides on rounding: 2014 gives 203000 / 30, a little
    // under 6766,67 Ft.
    return Exact::Thirtieth(2 * MinimumWage(year));
}

Exact SingleDailyValue(int year) {
    return Exact::Thirtieth(MinimumWage(year));
}

std::optional<Filler> SubstituteDailyBase(int year, std::string_view benefitType) {
    if (benefitType != "2" && benefitType != "3")
        return std::nullopt;
    const SubstituteRow row = ByYear<SubstituteRow>(kSubstituteDailyBase, 2015, year);
    const Filler value = benefitType == "2" ? row.type2 : row.type3;
    // A year outside the table arrives as a row of zeros; it must not pass for a real base of 0.
    if (value == 0)
        return std::nullopt;
    return value;
}

Filler FixedDailyBase(FixedBase which, Date startOfPayment) {
    const int year = static_cast<int>(startOfPayment.year());
    const FixedRow* chosen = &kFixedDailyBase.front();
    // The last row not later than the start wins, so the rows must stay in ascending order. A
    // start in 2016 matches none and keeps the first row; one in 2025 gets the row of 2023.
    for (const FixedRow& row : kFixedDailyBase) {
        if (row.fromYear <= year)
            chosen = &row;
    }
    return which == FixedBase::Mode8Type2 ? chosen->mode8Type2 : chosen->mode6Type3;
}

} // namespace dornave::domain::childcare
