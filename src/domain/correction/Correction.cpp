/*
 * Decides by year and quarter what may be searched, changed or deleted.
 */
#include "domain/correction/Correction.h"

namespace dornave::domain::correction {

Quarter LastClosedQuarter(const Quarter& latest) {
    // 2024 quarter 1 gives 2023 quarter 4.
    if (latest.negyed == 1)
        return {latest.ev - 1, 4};
    return {latest.ev, latest.negyed - 1};
}

bool SearchYearAllowed(const Quarter& open, int ev) {
    return ev == open.ev || (ev == open.ev - 1 && open.negyed == 1);
}

Action ActionFor(bool reported, const Quarter& record, const Quarter& lastClosed) {
    return reported && record != lastClosed ? Action::Correction : Action::Modification;
}

bool DeletionAllowed(const Quarter& open, const Quarter& record) {
    // With quarter 1 open the previous year's quarter 4 stays out, for the years must match.
    return record.ev == open.ev &&
           (record.negyed == open.negyed || open.negyed == record.negyed + 1);
}

} // namespace dornave::domain::correction
