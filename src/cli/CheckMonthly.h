#pragma once

#include "cli/Cli.h"

namespace dornave::cli {

// The key of a monthly report row on the command line, and the check of `check monthly`: the
// stored row as the modification opens it, its totals recomputed and both rule sets run as
// "Mentés / Kilépés" runs them, nothing stored. One JSON object, or one per row in key order
// (with TARGYHO and FOGL_JELL) when `keyArgs` is empty; exit 0 when every check passed.
inline constexpr const char* kMonthlyKey = "ÉÉÉÉHH JOGVISZONY";
int CheckMonthly(CliContext& ctx, const QStringList& keyArgs);

// Whether the arguments are a month "yyyymm" and a category "1" to "3".
bool IsMonthlyKey(const QStringList& keyArgs);

} // namespace dornave::cli
