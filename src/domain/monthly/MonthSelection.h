#pragma once

#include <string>
#include <string_view>

namespace dornave::domain::monthly {

// The messages of the month selection and of the printed form's month window.
inline constexpr std::string_view kYearRefused = "Ez az év nem választható!";
inline constexpr std::string_view kMonthRefused = "Nem megfelelő hónap!";
inline constexpr std::string_view kChoiceIncomplete = "Nincs minden adat kitöltve!";
inline constexpr std::string_view kAlreadyStored =
    "Erre a hónapra már van rögzítve. Használja a módosítást!";
inline constexpr std::string_view kNotStored =
    "Erre a hónapra még nem volt rögzítve. Használja a felvitelt!";

// Today's year and month, against which a chosen month is weighed.
struct Today {
    int year = 0;
    int month = 0;
};

// The last year a window offers: the current one, and at least the last year of the tables.
int LastSelectableYear(Today today);

// A year text is exactly one of "2008" … the last selectable year.
bool IsSelectableYear(std::string_view text, Today today);

// A month text as it stands once its field is left: a single digit gets a leading "0".
std::string PaddedMonth(std::string_view text);

// Whether a padded month text may be left towards anything other than "Mégse": "01" to "12",
// and "00" where `zeroAllowed` (the printed form, which then prints nothing).
bool IsMonthInRange(std::string_view padded, bool zeroAllowed);

// A reporting month that has begun: the month selection takes no month after the current one.
bool HasBegun(int year, int month, Today today);

// "yyyymm".
std::string MonthKey(std::string_view year, std::string_view paddedMonth);

} // namespace dornave::domain::monthly
