#pragma once

#include "domain/common/CaseRecord.h"
#include "domain/common/DateText.h"
#include "domain/common/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dornave::domain {

// One incapacity case (`tetelek`) as the entry form holds it (the shape of every case kind's
// record, RecordKey.h): dates and the daily base as their field texts, counts and amounts as
// numbers (none while the field is empty), list choices as their codes.
struct IncapacityRecord {
    RecordKey key;

    std::string taj;
    std::string nev;
    std::optional<int> nem;           // 1 man, 2 woman
    std::string szul_ev;              // birth year as typed; stored as `szul_dat`, January 1
    std::optional<int> bizt_jogv_tip; // 1..9, 16, 17, 18
    std::string feor_kod;
    std::optional<int> ker_kat; // 1..6
    std::string ker_kezd = std::string(kEmptyDateText);
    std::string ker_veg = std::string(kEmptyDateText);

    std::optional<int> betegszab;
    std::optional<int> hatvan;
    std::optional<int> hetven;
    std::optional<int> korhazi;
    std::optional<int> baleseti;
    std::optional<std::int64_t> szamf_ossz;

    std::optional<int> akt_passz; // 1..3; stored as "0" when none
    std::optional<int> passz_nap;
    std::optional<int> tap_jel; // 1..9; stored as "0" when none
    std::string gy_taj;
    std::string gy_szul_dat = std::string(kEmptyDateText);
    std::string ell_tip;
    std::string egyeb_jogv;
    std::string tap_alap = kZeroDailyBase; // "  1425,00"
    std::optional<std::int64_t> tp_osszeg;

    friend bool operator==(const IncapacityRecord&, const IncapacityRecord&) = default;
};

// ker_veg - ker_kezd + 1; nothing while a date cannot be read.
std::optional<int> CalendarDays(const IncapacityRecord& record);

// Calendar days less the sick-leave, lower-rate, higher-rate and hospital days ("Elosztható
// napok"); nothing while a date or one of those counts is missing.
std::optional<int> DistributableDays(const IncapacityRecord& record);

} // namespace dornave::domain
