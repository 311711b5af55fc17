#pragma once

#include "domain/monthly/MonthlyRow.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dornave::domain::monthly {

inline constexpr std::string_view kNoPreviousReport = "Nincs az előző időszakra jelentés rögzítve!";
inline constexpr std::string_view kNotComparable =
    "A létszámadatokat az előző időszakkal nem lehet összehasonlítani!";

// chosen ÷ previous × 100, rounded to two decimals (half to the even neighbour) and written
// without trailing zeros with a decimal comma: "105,26", "33,33", "100". Nothing for a previous
// value of 0.
std::optional<std::string> HeadcountPercentage(std::int64_t chosen, std::int64_t previous);

// One headcount line of the comparison: its label and whether the chosen month's year shows it,
// the two months' texts ("0" where there is none) and the percentage; a percentage that cannot
// be computed stays "0" and is shown faulty (yellow).
struct HeadcountLine {
    std::string_view column;
    std::string_view label;
    bool shown = true;
    std::string chosen = "0";
    std::string previous = "0";
    std::string percentage = "0";
    bool faulty = false;
};

struct HeadcountComparison {
    std::vector<std::string> messages; // shown in order
    std::string chosenKey;             // lkho
    std::string previousKey;           // leho
    std::array<HeadcountLine, 6> lines;
};

// The lines reset for the chosen month's year: every value "0", percentages "0".
HeadcountComparison ResetHeadcounts(int year);

// Compares the chosen month's row of a category with the previous stored month's row (`previous`
// the key of the stored month before the chosen one, empty when there is none). A month of 2011
// is compared only with one of 2011. A counter stored without text counts as "0".
HeadcountComparison CompareHeadcounts(const std::string& chosenKey, const std::string& previousKey,
                                      const MonthlyRow* chosen, const MonthlyRow* previous);

} // namespace dornave::domain::monthly
