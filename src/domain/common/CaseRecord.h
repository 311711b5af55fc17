#pragma once

namespace dornave::domain {

// What names one case record of a kind: the year and quarter of the period it was entered in
// and its serial within the kind and the year (`ev`, `negyed`, `sorszam`).
struct RecordKey {
    int ev = 0;
    int negyed = 0; // 1..4
    int sorszam = 0;

    friend bool operator==(const RecordKey&, const RecordKey&) = default;
};

// The one message after a full record check with findings; the lines go to the "HIBA" page.
inline constexpr const char* kRecordCheckSummary =
    "HIBA az ellenőrzéskor! Tekintse meg a Hibalistát!";

// How an entry form was opened: "ADATBEVITEL", "MÓDOSÍTÁS" or "KORREKCIÓ".
enum class EntryMode { New, Modification, Correction };

// Every case kind holds its record the way its entry form holds it, so that the form, the field
// rules, the full check, a stored record opened for modification and the tests share one value:
// what the user types into a masked or free field (dates, daily bases, TAJ, codes typed as a
// digit) as that text, for the rules tell a field never filled from a half-typed or unreadable
// one and compare some dates as texts; list choices as their codes and digit-only counts as
// their numbers, nothing where none is chosen or typed. The key is the form's header.

} // namespace dornave::domain
