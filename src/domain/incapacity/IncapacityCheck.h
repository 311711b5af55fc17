#pragma once

#include "domain/incapacity/IncapacityRecord.h"

#include <string>
#include <vector>

namespace dornave::domain {

struct IncapacityCheckResult {
    std::vector<std::string> lines;        // one per broken rule, in rule order
    std::vector<std::string> yellowFields; // fields to colour yellow, by column name
    // False when a line was written or a rule could not read its values (no line for those).
    bool storable = true;
};

// The full check run before an incapacity record is stored.
IncapacityCheckResult CheckIncapacityRecord(const IncapacityRecord& record);

} // namespace dornave::domain
