#pragma once

#include "domain/monthly/MonthlyRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace dornave::domain::monthly {

// "Mentés / Kilépés": the messages and questions of the checks.
inline constexpr std::string_view kWarningSummary =
    "FIGYELMEZTETÉS az ellenőrzéskor! Tekintse meg a FIGYELMEZTETÉS panelt!";
inline constexpr std::string_view kErrorSummary =
    "HIBA az ellenőrzéskor! Tekintse meg a Hibalistát!";
inline constexpr std::string_view kIncomplete =
    "Nincs kitöltve minden adat, ezért a teljeskörű ellenőrzés nem lehetséges!";
inline constexpr std::string_view kErrorQuestion =
    "Az ellenőrzések során a program hibát talált! Menti így (\"IGEN\"), vagy javítja azokat "
    "(\"NEM\")?";
inline constexpr std::string_view kWarningQuestion =
    "Az ellenőrzések során a FIGYELMEZETŐ hibát talált! Menti így (\"IGEN\"), vagy megtekinti "
    "azokat (\"NEM\")?";

enum class CheckStatus {
    Ok,      // no rule failed
    Failed,  // rules failed; their messages are the lines
    Stopped, // a counter it read is no number: the lines are those found before it
};

struct CheckRun {
    CheckStatus status = CheckStatus::Ok;
    std::vector<std::string> lines;
    std::string stoppedAt; // the counter that is no number
};

// "ok", "failed", "stopped".
std::string_view StatusName(CheckStatus status);

// The computed totals OSSZ_NAP, OSSZ_KE, OSSZ_AE and OSSZ_FT: the GYÁP, accident, other and
// after-insurance counters (the other and after-insurance ones alone for category "3"). At a
// counter that is no number the pass stops: the totals computed before it keep their new texts,
// the others their old ones. Returns the counter it stopped at, empty when it ran through.
std::string RecomputeTotals(MonthlyRow& row);

// The warning rules (every category; five of them in 2011 alone) and the error rules (some for
// categories "1" and "2" only), in their order.
CheckRun RunWarningRules(const MonthlyRow& row);
CheckRun RunErrorRules(const MonthlyRow& row);

// A total wider than its column cannot be stored; the first such total, empty when none is.
std::string OversizedTotal(const MonthlyRow& row);

// What "Mentés / Kilépés" finds: the totals recomputed, then the warnings, then the errors. The
// check flag `ELL` stored is "0" when the error rules passed, "1" when they did not (the user
// stores the row anyway).
struct MonthlyCheck {
    CheckRun warnings;
    CheckRun errors;

    const char* flag() const { return errors.status == CheckStatus::Ok ? "0" : "1"; }
};
MonthlyCheck CheckMonthlyRow(MonthlyRow& row);

} // namespace dornave::domain::monthly
