/*
 * Blank trimming and date arithmetic shared by the childcare rules.
 */
#include "domain/childcare/CaseDates.h"

#include "domain/common/Period.h"
#include "domain/common/StatutoryTables.h"

namespace dornave::domain::childcare {

using namespace std::chrono;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool BornBeforeMay2010(Date childBirth) {
    return childBirth <= cutoff::kLastBirthOnDoubleDailyValue;
}

int DaysBetween(Date from, Date to) {
    // The first day is not counted: 1 to 31 January gives 30. An end before the start gives a
    // negative number.
    return static_cast<int>((sys_days{to} - sys_days{from}).count());
}

} // namespace dornave::domain::childcare
