/*
 * Builds the state of the entry form for one month and category and steers the focus through it.
 * PrepareEntry walks the counters in focus order, gives each a text and notes those that cannot be
 * typed into. isShown and isOpen then answer from the row's year and that closed set, and
 * JumpAfter builds on both, so the row's keys have to be set before anything is asked.
 */
#include "domain/monthly/EntrySetup.h"

#include "domain/monthly/Counters.h"

#include <array>
#include <utility>

namespace dornave::domain::monthly {

namespace {

using Range = std::pair<int, int>;

// Both ends belong to a range of table positions: 91 and 95 are inside this one, 96 is not.
constexpr Range kKieg{91, 95};
constexpr Range kBsz{96, 100};
// The sick-pay counters category "3" does not report: GYÁP, accident sick pay, the rate and
// accident lines of the other sick pay, the after-insurance detail and the public-health line.
constexpr std::array<Range, 6> kNotCategory3{{{9, 36}, {41, 60}, {65, 80}, {86, 90}, kKieg, kBsz}};

bool In(const Cell& cell, Range range) {
    return cell.position >= range.first && cell.position <= range.second;
}

bool ClosedForCategory(const Cell& cell, std::string_view category) {
    if (category == "1")
        return In(cell, kKieg);
    if (category == "2")
        return In(cell, kBsz);
    if (category == "3")
        for (Range r : kNotCategory3)
            if (In(cell, r))
                return true;
    return false;
}

std::string Loaded(const Cell& cell, const MonthlyRow& stored, int year) {
    if (cell.offer.loadedFrom != 0 && year < cell.offer.loadedFrom)
        return "0";
    const std::string& text = stored.text(cell.name);
    return text.find_first_not_of(' ') == std::string::npos ? "0" : text;
}

} // namespace

bool EntrySetup::isShown(std::string_view counter) const {
    const Cell* cell = FindCounter(counter);
    return cell && IsShown(*cell, year());
}

bool EntrySetup::isOpen(std::string_view counter) const {
    // A total is computed, so it is refused here whether or not the closed set holds it.
    return isShown(counter) && !closed.contains(counter) && !IsTotal(counter);
}

EntrySetup PrepareEntry(const std::string& targyho, const std::string& fogl_jell,
                        const MonthlyRow* stored) {
    EntrySetup setup;
    setup.row.targyho = targyho;
    setup.row.fogl_jell = fogl_jell;
    setup.mode = stored ? EntryMode::Modification : EntryMode::New;
    const int year = setup.year();
    const int month = setup.month();
    for (const Cell* cell : CountersInOrder()) {
        std::string text = stored ? Loaded(*cell, *stored, year) : "0";
        // A hidden counter is not offered either, so the second test spares it: its text stays,
        // and isOpen refuses it as not shown.
        const bool zeroed = !IsOffered(*cell, year, month) && IsShown(*cell, year);
        const bool category = ClosedForCategory(*cell, fogl_jell);
        // In a month that offers it, position 92 becomes "0" for category "1" but keeps its text
        // for category "3"; both close it.
        if (zeroed || (category && fogl_jell != "3"))
            text = "0";
        if (zeroed || category)
            setup.closed.insert(std::string(cell->name));
        setup.row.set(cell->name, std::move(text));
    }
    return setup;
}

std::optional<std::string_view> JumpAfter(std::string_view counter, const EntrySetup& setup) {
    const auto hidden = [&](std::string_view c) { return !setup.isShown(c); };
    const auto closed = [&](std::string_view c) { return !setup.isOpen(c); };
    const bool category3 = setup.row.fogl_jell == "3";
    const std::string_view sickPay = category3 ? "EGYEB_NAP" : "GYAP_NAP";
    // Where the year hides the later headcounts, STAT_75 or STAT_04 ends the block and takes over
    // the jump of NYUGD_HO.
    if (counter == "NYUGD_HO" || (counter == "STAT_75" && hidden("STAT_04")) ||
        (counter == "STAT_04" && hidden("STAT_07")))
        return sickPay;
    if ((counter == "EGYEB_FT" && category3) || counter == "VTTP_FT")
        return "PASSZ_NAP";
    if (counter == "PASSZ_FT" && closed("PASSZ_PNAP"))
        return "OSSZ_IG";
    // If either of the two is open there is no jump, and the focus goes on to the next open field.
    if (counter == "OSSZ_IG" && closed("PASSZ_PKE") && closed("KIEG_NAP"))
        return "TGY_OSSZN";
    if (counter == "EUZAR_FT")
        return closed("KIEG_NAP") ? "BSZ_NAP" : "KIEG_NAP";
    if (counter == "KIEG_FT")
        return closed("BSZ_NAP") ? "TGY_OSSZN" : "BSZ_NAP";
    return std::nullopt;
}

} // namespace dornave::domain::monthly
