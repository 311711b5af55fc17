#pragma once

// The records of the rows of ReportRowsForTest.h, written out field by field from the fund's
// layouts. The renderer's tests and the report run's tests compare against the same texts.

#include "domain/report/Layout.h"
#include "domain/report/ReportRowsForTest.h"

#include <string>

namespace dornave::domain::report::test {

// IncapacityRow() from `taj` to `bizt_jogv_tip`, and from `feor_kod` to the end.
inline const std::string kIncapacityTail = "123456788"
                                           "2"
                                           "1980"
                                           " 1";
inline const std::string kIncapacityDays = "7331"
                                           "20230703"
                                           "20230721"
                                           "00"
                                           "000"
                                           "000"
                                           "000"
                                           "019"
                                           "0000000"
                                           "1"
                                           "000"
                                           "1"
                                           "         "
                                           "        "
                                           "1"
                                           " 12345.67"
                                           "2"
                                           "00234567";

// CsedRow(): `taj` and `szul_dat`; from `bizt_jogv_tip` to the end.
inline const std::string kCsedPerson = "234567897"
                                       "19900514";
inline const std::string kCsedRest = " 8"
                                     "1"
                                     "        "
                                     "20150302"
                                     "2"
                                     "20150302"
                                     "20150630"
                                     "  8123.45"
                                     "1"
                                     "01234567";

// GyedRow(): from `taj` to `gyeszul`; from `gyedfk` to `napalap`; `jovtip` and `teljossz`.
inline const std::string kGyedPerson = "345678906"
                                       "1"
                                       "19851130"
                                       " 9"
                                       "1"
                                       "456789015"
                                       "20140115";
inline const std::string kGyedPayment = "20140715"
                                        "        "
                                        "20150105"
                                        "  9876.54";
inline const std::string kGyedEnd = "2"
                                    "00345678";

inline std::string Zeros(std::size_t n) {
    return std::string(n, '0');
}

// A `havi` row with every counter "0" but a few, one in each region of the layouts.
// `PGYAP_NAP` is written in 2011-2013 only, `KGYAP_NAP` from 2014, `GYD_NNAP` and `OFD_KFT` from
// 2020; every row carries all of them, as `havi` does.
inline ReportRow HaviRow(const std::string& targyho) {
    ReportRow row;
    for (int year : {2011, 2014, 2020}) {
        for (const Field& f : MonthlyLayout(year)->fields)
            row[std::string(f.column)] = "0";
    }
    row["TARGYHO"] = targyho;
    row["FOGL_JELL"] = "1";
    row["STAT_155"] = "-12";
    row["STAT_75"] = "12";
    row["GYAP_FT"] = "123456789";
    row["KGYAP_NAP"] = "5";
    row["PGYAP_NAP"] = "4";
    row["OSSZ_IG"] = "77";
    row["GYD_FERFI"] = "3";
    row["GYD_NNAP"] = "8";
    row["OFD_KFT"] = "999";
    return row;
}

// The record of HaviRow(targyho) with category `foglJell` in a file of `year`.
inline std::string ExpectedHaviRecord(int year, const std::string& targyho, char foglJell = '1') {
    const std::string head = targyho + foglJell +
                             "-000012"
                             "0000012"
                             "0000000"
                             "000000"
                             "00000"
                             "00000"
                             "123456789";
    const std::string ossz = "000000"
                             "00000"
                             "00000"
                             "00077"
                             "000000000";
    const std::string gyd = "000000"
                            "00000"
                            "00003"
                            "000000000";
    if (year >= 2020)
        return kPrefix + head + Zeros(25) + "000005" + Zeros(19) + Zeros(25 * 15) + ossz +
               Zeros(30 + 30 + 31 + 20) + gyd + Zeros(25) + "000008" + Zeros(19) + Zeros(25 + 25) +
               Zeros(16) + "000000999";
    if (year >= 2014)
        return kPrefix + head + Zeros(25) + "000005" + Zeros(19) + Zeros(25 * 15) + ossz +
               Zeros(30 + 30 + 31 + 20) + gyd + Zeros(25 + 25);
    return kPrefix + head + Zeros(25) + Zeros(25 * 11) + Zeros(25 * 3) + "000004" + Zeros(19) +
           Zeros(25) + ossz + Zeros(30 + 30 + 31 + 20) + gyd;
}

} // namespace dornave::domain::report::test
