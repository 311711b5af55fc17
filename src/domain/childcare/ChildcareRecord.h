#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"
#include "domain/common/Money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dornave::domain::childcare {

enum class ChildcareKind {
    Csed, // mode letter "T", table tgyes_tetelek
    Gyed, // mode letter "G", table gyed_tetelek
};

constexpr CaseKind CaseKindOf(ChildcareKind kind) {
    return kind == ChildcareKind::Csed ? CaseKind::Csed : CaseKind::Gyed;
}
// CaseKind::Csed or CaseKind::Gyed.
constexpr ChildcareKind ChildcareKindOf(CaseKind kind) {
    return kind == CaseKind::Csed ? ChildcareKind::Csed : ChildcareKind::Gyed;
}

// The three daily-base limits that leaving the calculation-mode field with mode "4" sets; two
// decimals, in fillér.
struct Mode4Limits {
    Filler value1 = 0, value2 = 0, value3 = 0;
    friend bool operator==(const Mode4Limits&, const Mode4Limits&) = default;
};

// One CSED or GYED/ÖFD case as the entry form holds it. Members carry the column names; where the
// two tables name a column differently the CSED name comes first in the comment. Texts are as
// typed: dates "yyyy.mm.dd" (blank "" or "    .  .  "), daily bases in their nine-character form
// ("  1425,00"; the stored form with a point reads the same), codes "" when nothing is chosen.
struct ChildcareRecord {
    ChildcareKind kind = ChildcareKind::Csed;
    EntryMode mode = EntryMode::New;
    RecordKey key; // the report period (`ev`, `negyed`) and the serial shown
    // CSED correction entry: the key of the record being corrected.
    std::optional<RecordKey> corrected;

    std::string statusz; // "1" ended, "2" ongoing
    std::string taj;
    std::string nev;
    std::string szul_dat;
    std::string nem;                  // Nem / nem: "1" man, "2" woman
    std::optional<int> bizt_jogv_tip; // 1–6, 8, 9
    std::string jogvisz;
    std::string varhszul; // CSED only
    std::string gyeszul;
    std::string gytaj;   // GYED only
    std::string fk;      // tgysfk / gyedfk: start of payment
    std::string fv;      // tgysfv / gyedfv: end of payment
    std::string ujra;    // ujra / gyes: restart indicator
    bool vissza = false; // retroactive payment checked
    std::string napalap = kZeroDailyBase;
    std::string napalap2 = kZeroDailyBase; // GYED only
    std::string napalap3 = kZeroDailyBase; // GYED only
    std::string jovtip;                    // calculation mode "1" … "8"
    std::int64_t osszeg = 0;               // quarterly gross amount
    std::int64_t visszaossz = 0;           // visszossz / visszaossz
    std::int64_t teljossz = 0;             // whole-period gross amount
    std::string extra;                     // GYED only, EXTRA
    std::string iker;                      // GYED only, IKER
    std::string munkavk;                   // GYED only, MUNKAVK

    // Form state the rules read: the payment days shown in `napok` and the mode-"4" limits.
    int napok = 0;
    Mode4Limits mode4;
};

} // namespace dornave::domain::childcare
