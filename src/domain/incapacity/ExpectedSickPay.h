#pragma once

#include "domain/incapacity/IncapacityRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dornave::domain {

struct ExpectedSickPayResult {
    // Category 1 with a daily base other than zero: the form resets the base to "     0,00" and
    // nothing else is computed.
    bool resetDailyBase = false;
    // A daily base, day count, the start date or the gross amount could not be read: nothing
    // computed, no warning, the previous expected amount kept.
    bool unreadable = false;
    // The expected amount the form keeps from now on (E, or E2 when estimates were made; the
    // previous one when nothing was computed). Whole forints.
    std::optional<std::int64_t> expected;
    std::optional<std::int64_t> lower; // E1, for a case turning from active to passive right
    std::optional<std::int64_t> upper; // E2
    std::vector<std::string> warnings; // "Információ" messages, at most two
};

// Compares the gross sick pay, as typed in its field (empty counts as "0"), with the amount the
// rates and daily caps allow. Never refuses the value.
ExpectedSickPayResult CheckExpectedSickPay(const IncapacityRecord& record, std::string_view gross,
                                           std::optional<std::int64_t> previousExpected);

} // namespace dornave::domain
