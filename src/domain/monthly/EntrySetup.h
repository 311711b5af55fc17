#pragma once

#include "domain/monthly/MonthlyRow.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace dornave::domain::monthly {

enum class EntryMode { New, Modification };

// The entry form of one month and category once the month selection has handed it over and the
// form has prepared its fields by the category: every counter's text, and which counters cannot
// be typed into. A field hidden in the year keeps its text.
struct EntrySetup {
    MonthlyRow row;
    EntryMode mode = EntryMode::New;
    std::set<std::string, std::less<>> closed;

    int year() const { return row.year(); }
    int month() const { return row.month(); }
    bool isShown(std::string_view counter) const;
    // Shown and enabled: the user can type into it.
    bool isOpen(std::string_view counter) const;
};

// The form of a new entry (`stored` nothing, every counter "0") or of the stored row modified.
// A stored counter without text opens as "0", as an empty counter is; the counters of the 2020
// upgrade open as "0" for an earlier year; the counters the month does not offer are "0" and
// closed; category "1" closes the supplementary-activity counters at "0", category "2" the
// sick-leave ones, and category "3" closes them and the sick-pay counters it does not report,
// keeping their texts.
EntrySetup PrepareEntry(const std::string& targyho, const std::string& fogl_jell,
                        const MonthlyRow* stored);

// Where leaving a field forward sends the focus instead of the next open field of the order:
// from the last headcount to the sick-pay page, from the end of a page to the next one, and past
// the lines the category cannot fill.
std::optional<std::string_view> JumpAfter(std::string_view counter, const EntrySetup& setup);

} // namespace dornave::domain::monthly
