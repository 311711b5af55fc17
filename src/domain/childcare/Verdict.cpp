/*
 * Gives a verdict its lower-case English name, or an empty view for a value outside the
 * enumeration.
 */
#include "domain/childcare/Verdict.h"

namespace dornave::domain::childcare {

std::string_view VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Accepted:
        return "accepted";
    case Verdict::Question:
        return "question";
    case Verdict::Refused:
        return "refused";
    }
    return {};
}

} // namespace dornave::domain::childcare
