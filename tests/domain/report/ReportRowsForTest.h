/*
 * Supplies one valid database row for each kind of case, together with the employer's data, as the
 * common starting point of the report tests. A test takes a row, replaces a single value through
 * With and passes it on for rendering. Expected texts elsewhere are spelled out from these same
 * values, so changing one here means changing the text too.
 */
#pragma once

#include "domain/report/ReportRow.h"

namespace dornave::domain::report::test {

inline ReportDate Ymd(int y, unsigned m, unsigned d) {
    return ReportDate{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

// Works on its own copy, so calls can be nested and the sample stays as it was. A column the row
// lacks is added, and an empty `value` leaves the column present but without a value.
inline ReportRow With(ReportRow row, const std::string& column, std::optional<ReportValue> value) {
    row[column] = std::move(value);
    return row;
}

inline const EmployerPrefix kEmployer{"12345678901", "0000001234", "12345678862111301"};
// The three values of `kEmployer` joined in order, 11 + 10 + 17 = 38 characters; the two must be
// changed together.
inline const std::string kPrefix = "12345678901"
                                   "0000001234"
                                   "12345678862111301";

// A row of `qFloppy`: a category 5 accident case with every column filled but the child's.
inline ReportRow IncapacityRow() {
    // Values come in mixed types on purpose of coverage: `ker_kezd` is a date and `ker_veg` a
    // text, and both end up as eight digits in the record. `tap_alap` must keep its leading blank
    // to fill nine characters.
    return {
        {"ev", "2023"},
        {"negyed", "3"},
        {"sorszam", 17},
        {"taj", "123456788"},
        {"nem", "2"},
        {"szul_dat", Ymd(1980, 1, 1)},
        {"bizt_jogv_tip", "1"},
        {"feor_kod", "7331"},
        {"ker_kat", "5"},
        {"ker_kezd", Ymd(2023, 7, 3)},
        {"ker_veg", "2023-07-21"},
        {"betegszab", 0},
        {"hatvan", 0},
        {"hetven", 0},
        {"korhazi", 0},
        {"baleseti", 19},
        {"szamf_ossz", 0},
        {"akt_passz", "1"},
        {"tap_jel", "1"},
        {"gy_taj", std::nullopt},
        {"gy_szul_dat", std::nullopt},
        {"egyeb_jogv", "1"},
        {"tap_alap", " 12345.67"},
        {"ell_tip", "2"},
        {"tp_osszeg", 234567},
        {"passz_nap", 0},
    };
}

// A row of `qtFloppy`, with the sex code never set (a record from before `Nem` was added).
inline ReportRow CsedRow() {
    // `teljossz` has seven digits, so its record field of eight places starts with a zero.
    return {
        {"ev", "2015"},
        {"negyed", "2"},
        {"sorszam", 42},
        {"statusz", "1"},
        {"taj", "234567897"},
        {"szul_dat", Ymd(1990, 5, 14)},
        {"bizt_jogv_tip", "8"},
        {"jogvisz", "1"},
        {"varhszul", std::nullopt},
        {"gyeszul", Ymd(2015, 3, 2)},
        {"tgysfk", Ymd(2015, 3, 2)},
        {"tgysfv", Ymd(2015, 6, 30)},
        {"ujra", "2"},
        {"vissza", "2"},
        {"napalap", "  8123.45"},
        {"jovtip", "1"},
        {"osszeg", 0},
        {"visszossz", 0},
        {"teljossz", 1234567},
        {"Nem", std::nullopt},
    };
}

// A row of `qgFloppy`: payment not ended, so no end date.
inline ReportRow GyedRow() {
    // The three daily bases differ, so a record that took the wrong one would not match.
    return {
        {"ev", "2014"},
        {"negyed", "4"},
        {"sorszam", 7},
        {"statusz", "2"},
        {"taj", "345678906"},
        {"nem", "1"},
        {"szul_dat", Ymd(1985, 11, 30)},
        {"bizt_jogv_tip", "9"},
        {"jogvisz", "1"},
        {"gytaj", "456789015"},
        {"gyeszul", Ymd(2014, 1, 15)},
        {"vissza", "2"},
        {"gyedfk", Ymd(2014, 7, 15)},
        {"gyedfv", std::nullopt},
        {"gyes", "1"},
        {"napalap", "  9876.54"},
        {"jovtip", "2"},
        {"osszeg", 0},
        {"visszaossz", 0},
        {"teljossz", 345678},
        {"napalap2", "  1111.11"},
        {"napalap3", "  2222.22"},
        {"extra", "1"},
        {"iker", "2"},
        {"munkavk", Ymd(2015, 1, 5)},
    };
}

} // namespace dornave::domain::report::test
