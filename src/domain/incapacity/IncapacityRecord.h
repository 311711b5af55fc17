#pragma once

#include "domain/common/DateText.h"
#include "domain/common/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dornave::domain {

// One incapacity case (`tetelek`) as the entry form holds it. The same values serve the form,
// the check of a stored record and the tests. Texts are as typed (a masked field that was never
// filled holds blanks or nothing); an empty date, count or amount field has no value.
struct IncapacityRecord {
    std::string ev;     // year of the form's period, "2023"
    std::string negyed; // quarter of the form's period, "1".."4"
    int sorszam = 0;

    std::string taj;
    std::string nev;
    std::optional<int> nem;           // 1 man, 2 woman
    std::string szul_ev;              // birth year as typed; stored as `szul_dat`, January 1
    std::optional<int> bizt_jogv_tip; // 1..9, 16, 17, 18
    std::string feor_kod;
    std::optional<int> ker_kat; // 1..6
    std::optional<Date> ker_kezd;
    std::optional<Date> ker_veg;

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
    std::optional<Date> gy_szul_dat;
    std::string ell_tip;
    std::string egyeb_jogv;
    std::optional<Filler> tap_alap; // daily base; none when the field is empty or unreadable
    std::optional<std::int64_t> tp_osszeg;

    friend bool operator==(const IncapacityRecord&, const IncapacityRecord&) = default;
};

// ker_veg - ker_kezd + 1; nothing while a date is missing.
std::optional<int> CalendarDays(const IncapacityRecord& record);

// Calendar days less the sick-leave, lower-rate, higher-rate and hospital days ("Elosztható
// napok"); nothing while a date or one of those counts is missing.
std::optional<int> DistributableDays(const IncapacityRecord& record);

} // namespace dornave::domain
