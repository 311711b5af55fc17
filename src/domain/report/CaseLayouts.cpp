/*
 * Holds the field tables of the incapacity, CSED and GYED/ÖFD records and picks the one that fits
 * a file. Join puts the employer prefix, positions 1 to 38, in front of the fields, and
 * WithConstant derives the incapacity and GYED/ÖFD deletion tables by fixing one column. The
 * tables are checked while compiling and then wrapped in Layout objects with their length and key
 * columns. CaseLayout and DeletionLayout only choose among these objects, by kind and, for
 * GYED/ÖFD, by year. The pointers they return refer to constants that live as long as the program;
 * nullptr means that no layout applies.
 */
#include "domain/report/Layout.h"
#include "domain/report/LayoutBuild.h"

namespace dornave::domain::report {

namespace {

using namespace build;

// Incapacity ("ZW"): the record carries no year; `ker_kat` comes before `feor_kod` and `passz_nap`
// follows `akt_passz`, unlike the column order of `tetelek`.
constexpr auto kIncapacity = Join(kPrefix, std::array<Field, 25>{{
                                               {"negyed", 39, 1, Rule::Text},
                                               {"sorszam", 40, 5, Rule::Serial},
                                               {"taj", 45, 9, Rule::Digits},
                                               {"nem", 54, 1, Rule::Text},
                                               {"szul_dat", 55, 4, Rule::BirthYear},
                                               {"bizt_jogv_tip", 59, 2, Rule::Code2},
                                               {"ker_kat", 61, 1, Rule::Text},
                                               {"feor_kod", 62, 4, Rule::Text},
                                               {"ker_kezd", 66, 8, Rule::Date},
                                               {"ker_veg", 74, 8, Rule::Date},
                                               {"betegszab", 82, 2, Rule::Number},
                                               {"hatvan", 84, 3, Rule::Number},
                                               {"hetven", 87, 3, Rule::Number},
                                               {"korhazi", 90, 3, Rule::Number},
                                               {"baleseti", 93, 3, Rule::Number},
                                               {"szamf_ossz", 96, 7, Rule::Number},
                                               {"akt_passz", 103, 1, Rule::Text},
                                               {"passz_nap", 104, 3, Rule::Number},
                                               {"tap_jel", 107, 1, Rule::Text},
                                               {"gy_taj", 108, 9, Rule::Digits},
                                               {"gy_szul_dat", 117, 8, Rule::Date},
                                               {"egyeb_jogv", 125, 1, Rule::Text},
                                               {"tap_alap", 126, 9, Rule::SickPayBase},
                                               {"ell_tip", 135, 1, Rule::Text},
                                               {"tp_osszeg", 136, 8, Rule::Number},
                                           }});

// Positions and length stay those of a new record; only `ker_kat`, the one character at position
// 61, is written as "7" whatever the row holds. WithConstant looks the column up by name and
// returns the fields unchanged when none matches, which the length check below does not notice, so
// this name must stay equal to the one in the table.
constexpr auto kIncapacityDeletion = WithConstant(kIncapacity, "ker_kat", "7");

// CSED ("TW"/"CW"): the sex code follows the birth date; an empty one is written "2".
constexpr auto kCsed = Join(kPrefix, std::array<Field, 16>{{
                                         {"negyed", 39, 1, Rule::Text},
                                         {"sorszam", 40, 4, Rule::Serial},
                                         {"statusz", 44, 1, Rule::Text},
                                         {"taj", 45, 9, Rule::Digits},
                                         {"szul_dat", 54, 8, Rule::Date},
                                         {"nem", 62, 1, Rule::Text, "2"},
                                         {"bizt_jogv_tip", 63, 2, Rule::Code2},
                                         {"jogvisz", 65, 1, Rule::Text},
                                         {"varhszul", 66, 8, Rule::Date},
                                         {"gyeszul", 74, 8, Rule::Date},
                                         {"ujra", 82, 1, Rule::Text},
                                         {"tgysfk", 83, 8, Rule::Date},
                                         {"tgysfv", 91, 8, Rule::Date},
                                         {"napalap", 99, 9, Rule::DailyBase},
                                         {"jovtip", 108, 1, Rule::Text},
                                         {"teljossz", 109, 8, Rule::Number},
                                     }});

// The CSED deletion record writes no sex code, so it is one character shorter.
constexpr auto kCsedDeletion = Join(kPrefix, std::array<Field, 15>{{
                                                 {"negyed", 39, 1, Rule::Text},
                                                 {"sorszam", 40, 4, Rule::Serial},
                                                 {"statusz", 44, 1, Rule::Constant, "3"},
                                                 {"taj", 45, 9, Rule::Digits},
                                                 {"szul_dat", 54, 8, Rule::Date},
                                                 {"bizt_jogv_tip", 62, 2, Rule::Code2},
                                                 {"jogvisz", 64, 1, Rule::Text},
                                                 {"varhszul", 65, 8, Rule::Date},
                                                 {"gyeszul", 73, 8, Rule::Date},
                                                 {"ujra", 81, 1, Rule::Text},
                                                 {"tgysfk", 82, 8, Rule::Date},
                                                 {"tgysfv", 90, 8, Rule::Date},
                                                 {"napalap", 98, 9, Rule::DailyBase},
                                                 {"jovtip", 107, 1, Rule::Text},
                                                 {"teljossz", 108, 8, Rule::Number},
                                             }});

// GYED/ÖFD ("GW") from 2014: `EXTRA` and `IKER` are written.
constexpr auto kGyedHead2014 = Join(kPrefix, std::array<Field, 17>{{
                                                 {"negyed", 39, 1, Rule::Text},
                                                 {"sorszam", 40, 4, Rule::Serial},
                                                 {"statusz", 44, 1, Rule::Text},
                                                 {"EXTRA", 45, 1, Rule::Text},
                                                 {"taj", 46, 9, Rule::Digits},
                                                 {"nem", 55, 1, Rule::Text},
                                                 {"szul_dat", 56, 8, Rule::Date},
                                                 {"bizt_jogv_tip", 64, 2, Rule::Code2},
                                                 {"jogvisz", 66, 1, Rule::Text},
                                                 {"gytaj", 67, 9, Rule::Digits},
                                                 {"gyeszul", 76, 8, Rule::Date},
                                                 {"IKER", 84, 1, Rule::Text},
                                                 {"gyes", 85, 1, Rule::Text},
                                                 {"gyedfk", 86, 8, Rule::Date},
                                                 {"gyedfv", 94, 8, Rule::Date},
                                                 {"MUNKAVK", 102, 8, Rule::Date},
                                                 {"napalap", 110, 9, Rule::DailyBase},
                                             }});

// The head ends with `napalap` at 110 to 118, so the tail goes on at 119 and the record ends at
// 120 + 8 - 1 = 127. The head is a table of its own because the longer deletion records share it
// and put two more fields before `jovtip`.
constexpr auto kGyed2014 = Join(kGyedHead2014, std::array<Field, 2>{{
                                                   {"jovtip", 119, 1, Rule::Text},
                                                   {"teljossz", 120, 8, Rule::Number},
                                               }});

// 2011 to 2013 know no `EXTRA` and no `IKER`; 2011 and 2012 carry the second and third daily base.
constexpr auto kGyedHead2013 = Join(kPrefix, std::array<Field, 15>{{
                                                 {"negyed", 39, 1, Rule::Text},
                                                 {"sorszam", 40, 4, Rule::Serial},
                                                 {"statusz", 44, 1, Rule::Text},
                                                 {"taj", 45, 9, Rule::Digits},
                                                 {"nem", 54, 1, Rule::Text},
                                                 {"szul_dat", 55, 8, Rule::Date},
                                                 {"bizt_jogv_tip", 63, 2, Rule::Code2},
                                                 {"jogvisz", 65, 1, Rule::Text},
                                                 {"gytaj", 66, 9, Rule::Digits},
                                                 {"gyeszul", 75, 8, Rule::Date},
                                                 {"gyes", 83, 1, Rule::Text},
                                                 {"gyedfk", 84, 8, Rule::Date},
                                                 {"gyedfv", 92, 8, Rule::Date},
                                                 {"MUNKAVK", 100, 8, Rule::Date},
                                                 {"napalap", 108, 9, Rule::DailyBase},
                                             }});

// Without the single characters of `EXTRA` and `IKER`, `napalap` starts at 108 instead of 110. The
// tail therefore starts at 117, and the record is two characters shorter than the one from 2014
// on.
constexpr auto kGyed2013 = Join(kGyedHead2013, std::array<Field, 2>{{
                                                   {"jovtip", 117, 1, Rule::Text},
                                                   {"teljossz", 118, 8, Rule::Number},
                                               }});

// The two extra bases push `jovtip` from 117 to 135, so the record grows by 18 characters, from
// 125 to 143. An incapacity record is 143 characters long too, so the length alone does not tell
// the two kinds apart.
constexpr auto kGyed2011 = Join(kGyedHead2013, std::array<Field, 4>{{
                                                   {"napalap2", 117, 9, Rule::DailyBase},
                                                   {"napalap3", 126, 9, Rule::DailyBase},
                                                   {"jovtip", 135, 1, Rule::Text},
                                                   {"teljossz", 136, 8, Rule::Number},
                                               }});

// GYED/ÖFD deletion records write `EXTRA` and `IKER` in every year. In a 2013 file they end
// right after `napalap`; otherwise two nine-character fields follow it: the second and third daily
// base of a withdrawn record after 2008 in a 2011 or 2012 file, two zero fillers in every other
// case.
constexpr auto kGyedDeletion2013 = WithConstant(kGyed2014, "statusz", "3");

// Built on the 2014 head even for 2011 and 2012 files. Only `statusz` at position 44 is fixed, and
// fixing it here hands the constant to both tables below.
constexpr auto kGyedDeletionHead = WithConstant(kGyedHead2014, "statusz", "3");

// The second and third base are read from the withdrawn row. They start at 119, not at 117 as in
// the new record of 2011, because this head is two characters longer; the whole record is 143 + 2
// = 145 characters for the same reason.
constexpr auto kGyedDeletionBases =
    Join(kGyedDeletionHead, std::array<Field, 4>{{
                                {"napalap2", 119, 9, Rule::DailyBase},
                                {"napalap3", 128, 9, Rule::DailyBase},
                                {"jovtip", 137, 1, Rule::Text},
                                {"teljossz", 138, 8, Rule::Number},
                            }});

// Same positions as the table above, but values the row holds in `napalap2` and `napalap3` are
// ignored. The five blanks in each literal count: with "0.00" they make the nine characters that
// Contiguous demands of a constant of this width.
constexpr auto kGyedDeletionFillers =
    Join(kGyedDeletionHead, std::array<Field, 4>{{
                                {"napalap2", 119, 9, Rule::Constant, "     0.00"},
                                {"napalap3", 128, 9, Rule::Constant, "     0.00"},
                                {"jovtip", 137, 1, Rule::Text},
                                {"teljossz", 138, 8, Rule::Number},
                            }});

// Contiguous adds up the widths from position 1, compares each field's position with the sum so
// far, and wants the last field to end at the given length. Here `teljossz` starts at 136 and is 8
// wide, so the next free position is 144, which is 143 + 1. A gap, an overlap or a wrong total
// stops the compilation.
static_assert(Contiguous(kIncapacity, 143));
static_assert(Contiguous(kIncapacityDeletion, 143));
static_assert(Contiguous(kCsed, 116));
// `szul_dat` ends at 61 and `bizt_jogv_tip` follows at 62, where a new record has the sex code.
// Every later field starts one position earlier, and `teljossz` ends at 115 instead of 116.
static_assert(Contiguous(kCsedDeletion, 115));
static_assert(Contiguous(kGyed2014, 127));
static_assert(Contiguous(kGyed2013, 125));
static_assert(Contiguous(kGyed2011, 143));
static_assert(Contiguous(kGyedDeletion2013, 127));
// Both 145-character tables must keep the same length, since records of either kind can stand in
// one 2011 or 2012 file.
static_assert(Contiguous(kGyedDeletionBases, 145));
static_assert(Contiguous(kGyedDeletionFillers, 145));

// The length is typed a second time here. The assertion above checks the table and not this
// number, so a change must be made in both places. `fields` is a span and copies nothing, so the
// tables have to stay constants at namespace scope and must not become locals.
constexpr Layout kIncapacityLayout{"keresőképtelen", kIncapacity, 143, kCaseKey};
constexpr Layout kIncapacityDeletionLayout{"keresőképtelen törlő", kIncapacityDeletion, 143,
                                           kCaseKey};
constexpr Layout kCsedLayout{"CSED", kCsed, 116, kCaseKey};
constexpr Layout kCsedDeletionLayout{"CSED törlő", kCsedDeletion, 115, kCaseKey};
constexpr Layout kGyed2014Layout{"GYED/ÖFD", kGyed2014, 127, kCaseKey};
constexpr Layout kGyed2013Layout{"GYED/ÖFD", kGyed2013, 125, kCaseKey};
constexpr Layout kGyed2011Layout{"GYED/ÖFD", kGyed2011, 143, kCaseKey};
// This table has the 2014 shape, so a 2013 file holds records of two lengths: 125 characters for
// new ones and 127 for deletions.
constexpr Layout kGyedDeletion2013Layout{"GYED/ÖFD törlő", kGyedDeletion2013, 127, kCaseKey};
// This layout and the next have the same name because messages name the kind of record, and they
// differ only in where two of the fields get their text.
constexpr Layout kGyedDeletionBasesLayout{"GYED/ÖFD törlő", kGyedDeletionBases, 145, kCaseKey};
constexpr Layout kGyedDeletionFillersLayout{"GYED/ÖFD törlő", kGyedDeletionFillers, 145, kCaseKey};

} // namespace

// The year counts for GYED/ÖFD alone; the other two kinds get their layout for any year, even one
// before 2011. A caller asking for GYED/ÖFD has to be ready for nullptr.
const Layout* CaseLayout(CaseKind kind, int reportYear) {
    switch (kind) {
    case CaseKind::Incapacity:
        return &kIncapacityLayout;
    case CaseKind::Csed:
        return &kCsedLayout;
    case CaseKind::Gyed:
        // Has to come before the next test: 2010 is also at most 2012 and would otherwise get the
        // 2011 layout.
        if (reportYear < kFirstReportYear)
            return nullptr;
        if (reportYear <= 2012)
            return &kGyed2011Layout;
        // 2013 has a layout to itself. Every later year gets the 2014 one, with no upper limit, so
        // a new format needs a new branch here.
        return reportYear == 2013 ? &kGyed2013Layout : &kGyed2014Layout;
    }
    // Each case returns, so this is reached only by a kind that no case names.
    return nullptr;
}

// `reportYear` decides the format of the file, while `recordYear` only decides whether the second
// and third base are taken from the row. It has an effect for GYED/ÖFD in 2011 and 2012 files and
// is ignored everywhere else.
const Layout* DeletionLayout(CaseKind kind, int reportYear, int recordYear) {
    switch (kind) {
    case CaseKind::Incapacity:
        return &kIncapacityDeletionLayout;
    case CaseKind::Csed:
        return &kCsedDeletionLayout;
    case CaseKind::Gyed:
        if (reportYear < kFirstReportYear)
            return nullptr;
        // Tested on its own because this record has neither bases nor fillers after `napalap`.
        // Without this branch 2013 would end up with the 145-character filler layout.
        if (reportYear == 2013)
            return &kGyedDeletion2013Layout;
        // The comparison is strict: in a 2012 file a record of 2009 gets its own bases, and one of
        // 2008 gets the fillers.
        if (reportYear <= 2012 && recordYear > 2008)
            return &kGyedDeletionBasesLayout;
        // What is left are 2011 and 2012 files with a record year up to 2008, and files from 2014
        // on with any record year.
        return &kGyedDeletionFillersLayout;
    }
    return nullptr;
}

} // namespace dornave::domain::report
