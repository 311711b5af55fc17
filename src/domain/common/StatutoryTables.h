#pragma once

#include "domain/common/DateText.h"
#include "domain/common/Exact.h"
#include "domain/common/Money.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dornave::domain {

// Every per-year statutory figure the rules read, one row a year. Adding a year is one row below
// and this number; a year after it goes by its figures until its own row is added.
inline constexpr int kFirstTableYear = 2003;
inline constexpr int kLastTableYear = 2026;

// The days on which the statutory rules changed.
namespace cutoff {
using std::chrono::day;
using std::chrono::year;
// Sick pay at 50/60 % of the daily base within the caps, before it 60/70 % without caps.
inline constexpr Date kCappedSickPayFrom{year{2009}, std::chrono::August, day{1}};
// Accident sick pay by the category of the case, on the way to work at 90 %.
inline constexpr Date kAccidentCategoriesFrom{year{2010}, std::chrono::January, day{1}};
// The active daily cap of 2011 halved.
inline constexpr Date kHalvedActiveCapFrom{year{2011}, std::chrono::May, day{1}};
// GYED for a child born up to this day goes by the double daily value, later by the single.
inline constexpr Date kLastBirthOnDoubleDailyValue{year{2010}, std::chrono::April, day{30}};
// GYED calculation mode "4" started from this day is limited by the double daily value.
inline constexpr Date kDoubleMode4LimitFrom{year{2015}, std::chrono::July, day{1}};
// CSED at the full daily base, before it at 70 %.
inline constexpr Date kFullCsedFrom{year{2021}, std::chrono::July, day{1}};
} // namespace cutoff

// Forints a month, or fillér a day; 0 where a figure did not exist yet in that year.
struct YearFigures {
    int year;
    std::int64_t minimumWage;           // minimálbér
    std::int64_t guaranteedWageMinimum; // garantált bérminimum, from 2014
    std::int64_t gyedMonthlyMaximum;    // M(Y), from 2004
    Filler activeDailyCap;              // I: sick pay a day on an active right, from 2009
    Filler passiveDailyCap;             // J: on a passive right, from 2009
    Filler substituteType2;             // GYED benefit type "2" stands in for the daily base
    Filler substituteType3;             // and type "3", from 2015
    Filler fixedMode8Type2;             // what calculation mode "8" with benefit type "2" writes
    Filler fixedMode6Type3;             // and mode "6" with benefit type "3" (GYED)
};

// The figures as published, not computed: earlier years do not all follow one formula (the 2019
// and 2020 caps are cut to the forint, the 2021 mode-"6" base rounded, the 2022 one cut).
inline constexpr std::array<YearFigures, kLastTableYear - kFirstTableYear + 1> kYearFigures{{
    // year, minimum wage, guaranteed minimum, GYED maximum, I, J, type 2, type 3, mode 8, mode 6
    {2003, 50000, 0, 0, 0, 0, 0, 0, 370000, 206617},
    {2004, 53000, 0, 83000, 0, 0, 0, 0, 370000, 206617},
    {2005, 57000, 0, 83000, 0, 0, 0, 0, 370000, 206617},
    {2006, 62500, 0, 87500, 0, 0, 0, 0, 370000, 206617},
    {2007, 65500, 0, 91700, 0, 0, 0, 0, 370000, 206617},
    {2008, 69000, 0, 96600, 0, 0, 0, 0, 370000, 206617},
    {2009, 71500, 0, 100100, 953333, 357500, 0, 0, 370000, 206617},
    {2010, 73500, 0, 102900, 980000, 367500, 0, 0, 370000, 206617},
    {2011, 78000, 0, 109200, 520000, 390000, 0, 0, 370000, 206617},
    {2012, 93000, 0, 130200, 620000, 367500, 0, 0, 370000, 206617},
    {2013, 98000, 0, 137200, 653333, 367500, 0, 0, 370000, 206617},
    {2014, 101500, 118000, 142100, 676667, 367500, 0, 0, 370000, 206617},
    {2015, 105000, 122000, 147000, 700000, 367500, 350000, 406667, 370000, 206617},
    {2016, 111000, 129000, 155400, 740000, 367500, 370000, 430000, 370000, 206617},
    {2017, 127500, 161000, 178500, 850000, 367500, 425000, 536667, 370000, 206617},
    {2018, 138000, 180500, 193200, 920000, 460000, 460000, 601667, 460000, 206617},
    {2019, 149000, 195000, 208600, 993300, 460000, 496600, 651700, 496600, 206617},
    {2020, 161000, 210600, 225400, 1073300, 460000, 702000, 536667, 702000, 295167},
    {2021, 167400, 219000, 234360, 1116000, 460000, 730000, 558000, 730000, 306900},
    {2022, 200000, 260000, 280000, 1333333, 460000, 866667, 666667, 866667, 366666},
    {2023, 232000, 296400, 324800, 1546667, 460000, 988000, 773333, 988000, 425333},
    {2024, 266800, 326000, 373520, 1778667, 460000, 1086667, 889333, 1086667, 489133},
    {2025, 290800, 348800, 407120, 1938667, 460000, 1162667, 969333, 1162667, 533133},
    {2026, 322800, 373200, 451920, 2152000, 460000, 1244000, 1076000, 1244000, 591800},
}};

// The row of a year: the last row for a later year; nothing before the first.
const YearFigures* FiguresOf(int year);

// Per-year figures in whole forints; 0 before a figure existed.
std::int64_t MinimumWage(int year);
std::int64_t GuaranteedWageMinimum(int year);
std::int64_t GyedMonthlyMaximum(int year);

// 2 × minimum wage / 30 and minimum wage / 30 of a year, unrounded.
Exact DoubleDailyValue(int year);
Exact SingleDailyValue(int year);

// Highest sick pay a day by the start of the incapacity, in fillér: I for days paid on an active
// right, J on a passive one. Both 0 before 2009; in 2011 the cap was halved on 1 May.
struct DailyCaps {
    Filler active = 0;
    Filler passive = 0;
};
DailyCaps DailyCapsFor(Date start);

// The daily base that stands in for the typed one of GYED benefit type "2" or "3" in a calendar
// year from 2015; nothing for another type or an earlier year.
std::optional<Filler> SubstituteDailyBase(int year, std::string_view benefitType);

// The daily bases that the calculation-mode field writes itself, by the start of payment.
enum class FixedBase { Mode8Type2, Mode6Type3 };
Filler FixedDailyBase(FixedBase which, Date startOfPayment);

} // namespace dornave::domain
