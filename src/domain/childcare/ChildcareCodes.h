#pragma once

#include "domain/incapacity/IncapacityCodes.h"

#include <array>

namespace dornave::domain::childcare {

// The insurance relationships of the childcare entry form (`cbjogvtip`); there is no code 7.
inline constexpr std::array<CodeEntry, 8> kChildcareRelationshipTypes{{
    {1, "1. Munkaviszonyban (közsz. jogv.-ban) álló szövetkezeti tag"},
    {2, "2. Tanulószerződéses tanuló"},
    {3, "3. Társas vállalkozó"},
    {4, "4. Segítő családtag"},
    {5, "5. Bedolgozó"},
    {6, "6. Egyéb jogviszonyban álló"},
    {8, "8. Hivatásos állományú (szerződéses)"},
    {9, "9. EGT állampolgárai, valamint azonos elbírálás alá eső személyek"},
}};

} // namespace dornave::domain::childcare
