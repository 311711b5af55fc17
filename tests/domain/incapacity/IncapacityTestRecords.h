#pragma once

#include "domain/incapacity/IncapacityRecord.h"

#include <string_view>

namespace dornave::domain::testing {

inline Date D(std::string_view text) {
    return ReadDate(text).value();
}

// A daily base in fillér as its field shows it ("  1425,00").
inline std::string BaseText(Filler base) {
    std::string text = FormatDailyBase(base).value();
    text[text.size() - 3] = ',';
    return text;
}

// The case runs `days` calendar days from `start`.
inline void SetSpan(IncapacityRecord& r, std::string_view start, int days) {
    r.ker_kezd = std::string(start);
    r.ker_veg = DateText(Date{std::chrono::sys_days{D(start)} + std::chrono::days{days - 1}});
}

// Sick pay only (category 2), ten days at the lower rate; passes every rule.
inline IncapacityRecord SickPayCase() {
    IncapacityRecord r;
    r.key = {2023, 1, 1};
    r.taj = "123456788";
    r.nem = 2;
    r.szul_ev = "1980";
    r.bizt_jogv_tip = 1;
    r.ker_kat = 2;
    SetSpan(r, "2023.02.01", 10);
    r.betegszab = 0;
    r.hatvan = 10;
    r.hetven = 0;
    r.korhazi = 0;
    r.baleseti = 0;
    r.szamf_ossz = 0;
    r.akt_passz = 1;
    r.tap_jel = 8;
    r.ell_tip = "1";
    r.egyeb_jogv = "1";
    r.tap_alap = BaseText(1000000);
    r.tp_osszeg = 50000;
    return r;
}

// Sick leave only (category 1), three days; no sick-pay field filled.
inline IncapacityRecord SickLeaveCase() {
    IncapacityRecord r = SickPayCase();
    r.ker_kat = 1;
    SetSpan(r, "2023.02.01", 3);
    r.betegszab = 3;
    r.hatvan = 0;
    r.akt_passz.reset();
    r.tap_jel.reset();
    r.ell_tip.clear();
    r.egyeb_jogv.clear();
    r.tap_alap = BaseText(0);
    r.tp_osszeg = 0;
    return r;
}

// Accident at work (category 4), ten accident days.
inline IncapacityRecord AccidentCase() {
    IncapacityRecord r = SickPayCase();
    r.ker_kat = 4;
    r.feor_kod = "9310";
    r.hatvan = 0;
    r.baleseti = 10;
    r.tap_jel = 1;
    return r;
}

} // namespace dornave::domain::testing
