/*
 * Fixed choice lists for an incapacity record, held as compile-time pairs of number and display
 * text. Each text repeats its own code as a prefix, so the two have to be changed together.
 */
#pragma once

#include <array>
#include <string_view>

namespace dornave::domain {

// A stored code and its list entry, in the order the entry form lists them.
struct CodeEntry {
    int code;
    std::string_view text;
};

inline constexpr std::array<CodeEntry, 2> kSexes{{{1, "1. Férfi"}, {2, "2. Nő"}}};

// The codes jump from 9 to 16, so an entry's index cannot be derived from its code: 16 sits at
// index 9. Find entries by comparing `code`.
inline constexpr std::array<CodeEntry, 12> kRelationshipTypes{{
    {1, "1. Munkaviszonyban (közsz. jogv.-ban) álló szövetkezeti tag"},
    {2, "2. Tanulószerződéses tanuló"},
    {3, "3. Társas vállalkozó"},
    {4, "4. Kiegészítő tevékenységet végző társas vállalkozó"},
    {5, "5. Segítő családtag"},
    {6, "6. Bedolgozó"},
    {7, "7. Egyéb jogviszonyban álló"},
    {8, "8. Alkalmi munkavállaló"},
    {9, "9. GYES, GYET mellett munkavállaló"},
    {16, "16. Foglalkoztatott nyugdíjas, aki nyugdíját szünetelteti"},
    {17, "17. Foglalkoztatott nyugdíjas, aki nyugdíját nem szünetelteti"},
    {18, "18. EGT Magyarországon dolgozó állampolgárai"},
}};

// The entry count is written out. A seventh entry does not compile until the 6 is raised, while a
// count that is too high leaves a trailing entry with code 0 and no text.
inline constexpr std::array<CodeEntry, 6> kCategories{{
    {1, "1. Tiszta betegszabadsági eset"},
    {2, "2. Tiszta táppénzes eset"},
    {3, "3. Vegyes eset"},
    {4, "4. Munkabaleset"},
    {5, "5. Üzemi úti baleset"},
    {6, "6. Foglalkozási megbetegedés"},
}};

inline constexpr std::array<CodeEntry, 3> kActivities{{
    {1, "1. Aktív jogú táppénz"},
    {2, "2. Passzív jogon kezdődő táppénz"},
    {3, "3. Aktívról passzívra váltó táppénz"},
}};

inline constexpr std::array<CodeEntry, 9> kSickPayCharacters{{
    {1, "1. Üzemi baleset"},
    {2, "2. Foglalkozási megbetegedés"},
    {3, "3. Közúti baleset"},
    {4, "4. Egyéb baleset"},
    {5, "5. Beteg gyermek ápolása"},
    {6, "6. Terhesség- szülés miatti keresőképtelenség"},
    {7, "7. Közegészségügyi okból foglalkozástól eltiltás vagy hatósági elkülönítés"},
    {8, "8. Egyéb keresőképtelenség"},
    {9, "9. Veszélyeztetett terhesség"},
}};

} // namespace dornave::domain
