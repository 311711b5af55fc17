#pragma once

#include "domain/common/Caption.h"

#include <string_view>

namespace dornave::domain::correction {

// A message of the modification form as its box shows it.
struct Message {
    Caption caption;
    std::string_view text;

    friend bool operator==(const Message&, const Message&) = default;
};

inline constexpr std::string_view kFormCaption = "MÓDOSÍTÁS / KORREKCIÓ";

inline constexpr Message kIncomplete{Caption::Hiba, "Nincs minden kitöltve!"};
inline constexpr Message kPreviousYearClosed{Caption::Hiba,
                                             "Előző év ebben az időszakban már nem javítható!"};
inline constexpr Message kAlreadyCorrected{Caption::Hiba, "Erre a tételre már készült korrekció"};
inline constexpr Message kNoSuchRecord{Caption::Informacio, "Nincs ilyen tétel!"};
inline constexpr Message kMoreThanOne{Caption::Informacio,
                                      "Több mint 1 tétel van az adatbázisban (nem várt hiba)! "};
inline constexpr Message kClosedQuarter{Caption::None, "Lezárt negyedév nem törölhető!"};
inline constexpr Message kDeleteFailed{Caption::Informacio, "Hiba a törléskor!"};
inline constexpr Message kDeleteQuestion{Caption::Informacio,
                                         "Biztosan törli a tételt? Az adatok végleg elvesznek!"};
inline constexpr Message kCorrectionQuestion{
    Caption::Informacio,
    "A kiválasztott tételről törlő rekord készül.\nAkar módosító rekordot is küldeni?"};
// Without an open period nothing can be searched, deleted or corrected.
inline constexpr Message kNoOpenPeriod{
    Caption::InformacioUpper,
    "Hiba a munkáltatói adatoknál, vagy a napló fájlban! Ellenőrizze a törzsadatot!"};

// What the found record allows: a change in place, or a correction entry (and a new record).
enum class Action { Modification, Correction };

constexpr std::string_view ActionCaption(Action action) {
    return action == Action::Correction ? "Korrekció" : "Módosítás";
}

// A year and quarter of a period log or of a record.
struct Quarter {
    int ev = 0;
    int negyed = 0;

    friend bool operator==(const Quarter&, const Quarter&) = default;
};

// The quarter before the latest row of the log.
Quarter LastClosedQuarter(const Quarter& latest);

// A search in a year other than the open one is allowed only for the year before it while the
// first quarter is open.
bool SearchYearAllowed(const Quarter& open, int ev);

// A reported record outside the last closed quarter is only corrected; any other is modified.
Action ActionFor(bool reported, const Quarter& record, const Quarter& lastClosed);

// Only records of the open quarter or of the quarter right before it, in the open year.
bool DeletionAllowed(const Quarter& open, const Quarter& record);

} // namespace dornave::domain::correction
