/*
 * Decides what follows when the calculation-mode field is left, gathering texts, limits, enabled
 * fields and focus in one outcome without changing the record. General refusals and the
 * required-field test come first, then mode "3" fills bases and mode "4" sets limits, and after
 * that the rules on birth and start of payment lock fields or refuse. A fixed daily base ends the
 * sequence early. Each refusal returns at once, so a refused outcome may already hold bases from
 * an earlier step.
 */
#include "domain/childcare/CalculationModeExit.h"

#include "domain/childcare/CaseDates.h"
#include "domain/common/StatutoryTables.h"

namespace dornave::domain::childcare {

namespace {

using Outcome = CalculationModeOutcome;

void Refuse(Outcome& out, std::string message) {
    out.field = {Verdict::Refused, {std::move(message)}, true};
}

} // namespace

Mode4Limits CalculationModeLimits(const ChildcareRecord& rec) {
    const std::optional<Date> start = ReadDate(rec.fk);
    if (rec.jovtip != "4" || !start)
        return rec.mode4;
    // Only the years the payment covers: up to its end, or while it runs up to the report year.
    const std::optional<Date> end = ReadDate(rec.fv);
    // An end that cannot be read counts as none. A start in 2011 with report year 2012 and no end
    // gives limits for 2011 and 2012.
    const int endYear = end ? static_cast<int>(end->year()) : rec.key.ev;
    return Mode4LimitsFor(static_cast<int>(start->year()), endYear, rec.mode4);
}

CalculationModeOutcome LeaveCalculationMode(const ChildcareRecord& rec) {
    Outcome out;
    out.mode4 = rec.mode4;
    const std::string& mode = rec.jovtip;
    const bool gyed = rec.kind == ChildcareKind::Gyed;
    const bool csed = !gyed;

    // Runs before the required-field test, so an empty mode with benefit type "3" gets the message
    // that only 6 is allowed.
    if (const auto refusal = CalculationModeRefusal(rec)) {
        Refuse(out, std::string(*refusal));
        return out;
    }
    // A required field keeps the focus; the steps below would send it on to the daily base.
    if (Trim(mode).empty() || mode == "0") {
        Refuse(out, "A mező kitöltése kötelező");
        return out;
    }
    if (mode == "3") {
        out.bases = FillMode3DailyBases(rec);
        if (!out.bases) {
            Refuse(out, kDateError);
            return out;
        }
    }
    if (mode == "4") {
        // CalculationModeLimits would quietly return the limits in force for an unreadable start,
        // so the date error has to be raised here.
        if (!ReadDate(rec.fk)) {
            Refuse(out, kDateError);
            return out;
        }
        out.mode4 = CalculationModeLimits(rec);
    }
    // Each step that locks the first daily base sends the focus on to the whole-period amount.
    if (mode == "3" && rec.ujra == "2" && csed)
        out.enapiEnabled = false;
    // The child's date of birth, read only where a rule needs it.
    const auto bornBeforeMay2010 = [&rec, &out]() -> std::optional<bool> {
        // Nothing means that the refusal is already written and the caller only has to return.
        const std::optional<Date> birth = ReadDate(rec.gyeszul);
        if (!birth) {
            Refuse(out, kDateError);
            return std::nullopt;
        }
        return BornBeforeMay2010(*birth);
    };
    bool enapi23 = false;
    if (mode == "4" && gyed) {
        const std::optional<bool> before = bornBeforeMay2010();
        if (!before)
            return out;
        enapi23 = *before;
    }
    // Outside mode "4" in GYED this is false, so the second and third bases are locked.
    out.enapi23Enabled = enapi23;
    if (mode == "3" && rec.key.ev == 2011) {
        const std::optional<bool> before = bornBeforeMay2010();
        if (!before)
            return out;
        if (*before) {
            Refuse(out, "2010. május 1 előtt született gyermeknél ez típus nem alkalmazható!");
            return out;
        }
        // The bases exist here, because mode "3" has returned above when they could not be filled.
        out.bases->napalap2 = out.bases->napalap3 = kZeroDailyBase;
    }
    if (mode == "3" && gyed && rec.fk < "2015.01.01") {
        out.enapiEnabled = false;
        out.enapi23Enabled = false;
    }
    if (mode == "6" && gyed) {
        const std::optional<bool> before = bornBeforeMay2010();
        if (!before)
            return out;
        if (*before) {
            Refuse(out, "Csak 2010. május 1, vagy azt követően született gyermeknél "
                        "alkalmazható kód");
            return out;
        }
    }
    if (const std::optional<FixedBase> fixed = FixedBaseOf(rec)) {
        const std::optional<Date> start = ReadDate(rec.fk);
        if (!start) {
            Refuse(out, kDateError);
            return out;
        }
        // Only the first base is new; the other two are passed along because the outcome carries
        // all three texts. Mode "8" with type "2" and a start in 2022 writes 8666,67.
        out.bases =
            DailyBases{DailyBaseText(FixedDailyBase(*fixed, *start)), rec.napalap2, rec.napalap3};
        out.enapiEnabled = false;
        out.focus = Outcome::Focus::Ebio;
        return out;
    }
    if (mode == "3" && csed)
        out.enapiEnabled = false;
    out.focus = out.enapiEnabled ? Outcome::Focus::Enapi : Outcome::Focus::Ebio;
    return out;
}

} // namespace dornave::domain::childcare
