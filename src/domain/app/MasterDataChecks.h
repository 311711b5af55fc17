#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain {

// The checks of the employer master data (torzs) that the master-data window runs.

enum class TaxNumberFault {
    None,
    Length,     // the trimmed text is not 11 characters long
    CheckDigit, // the eighth digit does not check the first seven
};
// The tax number `ado`: 11 characters whose first eight digits carry a check digit
// (weights 9, 7, 3, 1, 9, 7, 3).
TaxNumberFault CheckTaxNumber(std::string_view text);

// The registration number `nyilv_szam` padded on the left with "0" to 10 characters; nothing
// when it is shorter than 3 characters.
std::optional<std::string> PadRegistrationNumber(std::string_view text);
// Ten digits, a value of at least 108, a ninth digit of 0 or 1, and a tenth digit that is the
// last digit of (1·d1 + 2·d2 + … + 9·d9) mod 11.
bool IsValidRegistrationNumber(std::string_view tenDigits);

// The statistical number `ksh_szam` has 17 characters; an 8-character base alone stands for the
// base followed by nine "0" characters.
inline constexpr std::u16string_view kKshZeroTail = u"000000000";

enum class KshFormFault {
    None,
    ShortOrZeros, // seven characters or fewer, or seventeen zeros
    Length,       // between 9 and 16 characters
};
struct KshForm {
    std::u16string text; // the number as the field keeps it: an 8-character base padded
    KshFormFault fault = KshFormFault::None;
};
KshForm CheckKshForm(std::u16string_view text);

// The codes that must exist for the number to pass: characters 9 to 12 in teaor_2007, 13 to 15
// in tarsul_2007. Nothing when characters 9 to 17 are all "0": that number passes unlooked-up.
struct KshCodes {
    std::u16string teaor;
    std::u16string tarsul;

    bool operator==(const KshCodes&) const = default;
};
std::optional<KshCodes> KshLookupCodes(std::u16string_view ksh);

} // namespace dornave::domain
