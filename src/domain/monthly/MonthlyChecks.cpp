/*
 * Recomputes the totals of a monthly row and checks its counters against two tables of rules, one
 * for warnings and one for errors. Run walks a table in order, skips the rules that do not apply
 * to the row's category or year, and lets Fails evaluate the others through a Reader that turns
 * counter texts into sums. A failed rule adds its message and the run goes on; a counter that is
 * no number ends the run and is named in the result. The totals have to be current before the
 * warning rules run, since some of those read them.
 */
#include "domain/monthly/MonthlyChecks.h"

#include "domain/monthly/Counters.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dornave::domain::monthly {

namespace {

enum class Test {
    Less,            // left < right
    NotEqual,        // left ≠ right
    PositiveWithout, // left > 0 and right < 1; right is read only when left > 0
    RatioAboveThree, // right ≠ 0 and left / right > 3; right is read first
    // Uses neither side of the rule: it looks at the headcount texts directly and so cannot stop a
    // run.
    AllHeadcountsZero,
};

// Categories12 looks at the row's category, Only2011 at the year of its month; a rule that does
// not apply is passed over without reading its counters.
enum class Applies { Always, Categories12, Only2011 };

// The sides are sums of up to three counters, read left to right.
using Sum = std::array<std::string_view, 3>;

// Places left out of a side stay empty names, which Reader::sum skips, so a side may name one, two
// or three counters. A rule states the condition that is reported, not the one that should hold:
// Less fails when left is below right, and equal sides pass.
struct Rule {
    Test test;
    Sum left;
    Sum right;
    std::string_view message;
    Applies applies = Applies::Always;
};

// Short names that keep each rule of the tables on one line.
constexpr Applies k12 = Applies::Categories12;
constexpr Applies k2011 = Applies::Only2011;

// clang-format off
constexpr Rule kWarningRules[] = {
    {Test::Less, {"GYAP_NAP"}, {"GYAP_1NAP"}, "GYÁP napok száma < mint az egy évnél fiatalabb gyermek miatt igénybe vett esetén"},
    {Test::Less, {"GYAP_KE"}, {"GYAP_1KE"}, "GYÁP kezdő esetek < mint az egy évnél fiatalabb gyermek miatt igénybe vett esetén"},
    {Test::Less, {"GYAP_AE"}, {"GYAP_1AE"}, "GYÁP áthúzódó esetek < mint az egy évnél fiatalabb gyermek miatt igénybe vett esetén"},
    {Test::Less, {"GYAP_FT"}, {"GYAP_1FT"}, "GYÁP kiadás < mint az egy évnél fiatalabb gyermek miatt igénybe vett esetén"},
    {Test::Less, {"GYAP_NAP"}, {"KGYAP_NAP"}, "GYÁP napok száma < mint a gyermek kórházi kezelése miatt igénybe vett táppénz esetén"},
    {Test::Less, {"GYAP_KE"}, {"KGYAP_KE"}, "GYÁP kezdő esetek < mint a gyermek kórházi kezelése miatt igénybe vett táppénz esetén"},
    {Test::Less, {"GYAP_AE"}, {"KGYAP_AE"}, "GYÁP áthúzódó esetek < mint a gyermek kórházi kezelése miatt igénybe vett táppénz esetén"},
    {Test::Less, {"GYAP_FT"}, {"KGYAP_FT"}, "GYÁP kiadás < mint a gyermek kórházi kezelése miatt igénybe vett táppénz esetén"},
    {Test::Less, {"BTP_UNAP"}, {"UBTP_NAP"}, "Üzemi baleset napok (baleseti táppénz) < úti baleset napok (baleseti táppénz)"},
    {Test::Less, {"BTP_UKE"}, {"UBTP_KE"}, "Üzemi baleset kezdő esetek (baleseti táppénz) < úti baleset kezdő esetek (baleseti táppénz)"},
    {Test::Less, {"BTP_UAE"}, {"UBTP_AE"}, "Üzemi baleset áthúzódó esetek (baleseti táppénz) < úti baleset áthúzódó esetek (baleseti táppénz)"},
    {Test::Less, {"BTP_UFT"}, {"UBTP_FT"}, "Üzemi baleset kiadás (baleseti táppénz) < úti baleset kiadás (baleseti táppénz)"},
    {Test::Less, {"BTP_NAP"}, {"HBTP_NAP"}, "Baleseti táppénz napok < egy éven túli baleseti táppénz napok"},
    {Test::Less, {"BTP_KE"}, {"HBTP_KE"}, "Baleseti táppénz kezdő esetek < egy éven túli baleseti táppénz kezdő esetek"},
    {Test::Less, {"BTP_AE"}, {"HBTP_AE"}, "Baleseti táppénz áthúzódó esetek < egy éven túli baleseti táppénz áthúzódó esetek"},
    {Test::Less, {"BTP_FT"}, {"HBTP_FT"}, "Baleseti táppénz kiadás < egy éven túli baleseti táppénz kiadás"},
    {Test::Less, {"EGYEB_NAP"}, {"VTTP_NAP"}, "Egyéb táppénz napok < veszélyeztetett várandósság napok"},
    {Test::Less, {"EGYEB_KE"}, {"VTTP_KE"}, "Egyéb táppénz kezdő esetek < veszélyeztetett várandósság kezdő esetek"},
    {Test::Less, {"EGYEB_AE"}, {"VTTP_AE"}, "Egyéb táppénz áthúzódó esetek < veszélyeztetett várandósság áthúzódó esetek"},
    {Test::Less, {"EGYEB_FT"}, {"VTTP_FT"}, "Egyéb táppénz kiadás < veszélyeztetett várandósság kiadás"},
    {Test::Less, {"GYD_FT"}, {"GYD_HFT", "GYD_KFT", "GYD_NFT"}, "GYED kiadás < mint a halgatói GYED, a keresőtevékenység melletti GYED és a nevelőszülői GYED kiadásának összege"},
    {Test::Less, {"OFD_FT"}, {"OFD_KFT"}, "Örökbefogadói díj (ÖFD) kiadás nem lehet kisebb, mint az ebből keresőtevékenységet folyt. kiadás"},
    {Test::Less, {"EGYEB_NAP"}, {"NAPKOZ", "NAPE"}, "Egyéb táppénz napok < közúti és egyéb baleseti napok együttes száma"},
    {Test::Less, {"EGYEB_KE"}, {"KEKOZ", "KEE"}, "Egyéb táppénz kezdő esetek < közúti és egyéb baleseti kezdő esetek együttes száma"},
    {Test::Less, {"EGYEB_AE"}, {"AEKOZ", "AEE"}, "Egyéb táppénz áthúzódó esetek < közúti és egyéb baleseti áthúzódó esetek együttes száma"},
    {Test::Less, {"EGYEB_FT"}, {"FTKOZ", "FTE"}, "Egyéb táppénz kiadás < közúti és egyéb baleseti kiadás együttes száma"},
    {Test::Less, {"PASSZ_NAP"}, {"PGYAP_NAP", "PBTP_NAP"}, "A biztosítás megszűnése után fizetett táppénzes napok < biztosítás megszűnése után fizetett GYÁP és a baleseti táppénzes napok együtt "},
    {Test::Less, {"PASSZ_KE"}, {"PGYAP_KE", "PBTP_KE"}, "A biztosítás megszűnése után fizetett táppénzes kezdő esetek < biztosítás megszűnése után fizetett GYÁP és a baleseti táppénzes kezdő esetek együtt "},
    {Test::Less, {"PASSZ_AE"}, {"PGYAP_AE", "PBTP_AE"}, "A biztosítás megszűnése után fizetett táppénzes áthúzódó esetek < biztosítás megszűnése után fizetett GYÁP és a baleseti táppénzes áthúzódó esetek együtt "},
    {Test::Less, {"PASSZ_FT"}, {"PGYAP_FT", "PBTP_FT"}, "A biztosítás megszűnése után fizetett táppénzes kifizetés < biztosítás megszűnése után fizetett GYÁP és a baleseti táppénzes kifizetés együtt "},
    {Test::PositiveWithout, {"TGY_OSSZFT"}, {"TGY_OSSZN"}, "A CSED kiadás > mint 0, a CSED napok pedig egyenlő 0-val."},
    {Test::PositiveWithout, {"GYD_FT"}, {"GYD_NAP"}, "A GYED kiadás > mint 0, a GYED napok pedig egyenlő 0-val."},
    {Test::AllHeadcountsZero, {}, {}, "A létszám adatok közül minden érték nulla!"},
    {Test::Less, {"STAT_155"}, {"STAT_75"}, "A kifizetőhelyi összlétszám kisebb, mint a Pénzbeli egészségbiztosítási járulékot fizetők száma!", k2011},
    {Test::Less, {"STAT_155"}, {"STAT_04"}, "A kifizetőhelyi összlétszám kisebb, mint a Csak baleseti táppénzre jogosultak száma!", k2011},
    {Test::PositiveWithout, {"OSSZ_KE", "OSSZ_AE"}, {"OSSZ_IG"}, "Az igénybevevők száma 0!", k2011},
    {Test::Less, {"OSSZ_KE", "OSSZ_AE"}, {"OSSZ_IG"}, "Az igénybevevők száma nem lehet nagyobb, mint kezdő esetek és az áthúzódó esetek számának összege!", k2011},
    {Test::RatioAboveThree, {"OSSZ_KE", "OSSZ_AE"}, {"OSSZ_IG"}, "A kezdő és az áthúzódó esetek összege jóval nagyobb az igénybevevők számánál!", k2011},
};

// The order of the table is the order of the messages, and it also decides which unreadable
// counter is met first and ends the run. The sums by rate and by passive entitlement are compared
// for categories "1" and "2" alone; the accident sums and the sick-leave days are compared for
// every category.
constexpr Rule kErrorRules[] = {
    {Test::NotEqual, {"BTP_FNAP", "BTP_UNAP"}, {"BTP_NAP"}, "Baleseti táppénz napok <> foglalkozási megbetegedés napok + üzemi baleset napok"},
    {Test::NotEqual, {"BTP_FKE", "BTP_UKE"}, {"BTP_KE"}, "Baleseti táppénz kezdő esetek <> foglalkozási megbetegedés kezdő esetek + üzemi baleset kezdő esetek"},
    {Test::NotEqual, {"BTP_FAE", "BTP_UAE"}, {"BTP_AE"}, "Baleseti táppénz áthúzódó esetek <> foglalkozási megbetegedés áthúzódó esetek + üzemi baleset áthúzódó esetek"},
    {Test::NotEqual, {"BTP_FFT", "BTP_UFT"}, {"BTP_FT"}, "Baleseti táppénz kiadás <> foglalkozási megbetegedés kiadás + üzemi baleset kiadás"},
    {Test::NotEqual, {"NAP60K", "NAP60", "NAP70"}, {"EGYEB_NAP"}, "Egyéb táppénz napok <> 50%-os kórházi napok + 50%-os napok + 60%-os napok", k12},
    {Test::NotEqual, {"KE60K", "KE60", "KE70"}, {"EGYEB_KE"}, "Egyéb táppénz kezdő esetek <> 50%-os kórházi kezdő esetek + 50%-os kezdő esetek + 60%-os kezdő esetek", k12},
    {Test::NotEqual, {"AE60K", "AE60", "AE70"}, {"EGYEB_AE"}, "Egyéb táppénz áthúzódó esetek <> 50%-os kórházi áthúzódó esetek + 50%-os áthúzódó esetek + 60%-os áthúzódó esetek ", k12},
    {Test::NotEqual, {"FT60K", "FT60", "FT70"}, {"EGYEB_FT"}, "Egyéb táppénz kiadás <> 50%-os kórházi kiadás + 50%-os kiadás + 60%-oskiadás ", k12},
    {Test::NotEqual, {"PASSZ_PNAP", "PASSZ_ANAP"}, {"PASSZ_NAP"}, "A biztosítás megszűnése után fizetett táppénzes napok <> passzív jogon kezdődő napok és az aktívról passzívra váltó táppénzes napok számának összege", k12},
    {Test::NotEqual, {"PASSZ_PKE", "PASSZ_AKE"}, {"PASSZ_KE"}, "A biztosítás megszűnése után fizetett táppénzes kezdő esetek <> passzív jogon kezdődő és az aktívról passzívra váltó táppénzes kezdő esetek számának összege", k12},
    {Test::NotEqual, {"PASSZ_PAE", "PASSZ_AAE"}, {"PASSZ_AE"}, "A biztosítás megszűnése után fizetett táppénzes áthúzódó esetek <> passzív jogon kezdődő és az aktívról passzívra váltó táppénzes áthúzódó esetek számának összege", k12},
    {Test::NotEqual, {"PASSZ_PFT", "PASSZ_AFT"}, {"PASSZ_FT"}, "A biztosítás megszűnése után fizetett táppénzes kifizetés <> passzív jogon kezdődő és az aktívról passzívra váltó táppénzes kifizetések számának összege", k12},
    {Test::Less, {"BSZ_NAP"}, {"BSZ_MNAP"}, "A betegszabadság naptári napjai < a betegszabadság munkanapjai"},
};
// clang-format on

// Reads counters as numbers; the first that is no number stops the run.
class Reader {
public:
    // Keeps a reference, not a copy: the row has to outlive the reader, and a value set in the row
    // later is seen by the next sum.
    explicit Reader(const MonthlyRow& row) : row_(row) {}

    // Adds the named counters from left to right. At the first one that is no number it records
    // the name and gives nothing, so stoppedAt has a meaning only after a sum that gave nothing.
    std::optional<std::int64_t> sum(const Sum& names) {
        std::int64_t total = 0;
        for (std::string_view name : names) {
            if (name.empty())
                continue;
            const auto value = CounterValue(row_.text(name));
            if (!value) {
                stoppedAt_ = std::string(name);
                return std::nullopt;
            }
            total += *value;
        }
        return total;
    }
    const std::string& stoppedAt() const { return stoppedAt_; }

private:
    const MonthlyRow& row_;
    std::string stoppedAt_;
};

// Compares texts, not numbers: only the exact text "0" counts as zero, so a headcount that is
// blank or written "00" makes the result false.
bool AllHeadcountsZero(const MonthlyRow& row) {
    for (std::string_view name : kHeadcounts)
        if (row.text(name) != "0")
            return false;
    return true;
}

// Whether the rule failed; nothing when a counter it read is no number.
std::optional<bool> Fails(const Rule& rule, const MonthlyRow& row, Reader& read) {
    // The three outcomes have to stay apart: true reports the rule, false passes it, and nothing
    // ends the whole run.
    switch (rule.test) {
    case Test::AllHeadcountsZero:
        return AllHeadcountsZero(row);
    case Test::Less:
    case Test::NotEqual: {
        const auto left = read.sum(rule.left);
        // The right side is read only after a readable left one, so the recorded name is that of
        // the first unreadable counter in reading order.
        const auto right = left ? read.sum(rule.right) : std::nullopt;
        if (!right)
            return std::nullopt;
        return rule.test == Test::Less ? *left < *right : *left != *right;
    }
    case Test::PositiveWithout: {
        const auto left = read.sum(rule.left);
        // A left side of zero or less passes at once, and an unreadable right side then does not
        // stop the run. With TGY_OSSZFT at "0", TGY_OSSZN is not looked at; with 500 against "0"
        // the rule fails.
        if (!left || *left <= 0)
            return left.has_value() ? std::optional(false) : std::nullopt;
        const auto right = read.sum(rule.right);
        return right ? std::optional(*right < 1) : std::nullopt;
    }
    case Test::RatioAboveThree: {
        const auto right = read.sum(rule.right);
        // A zero divisor passes the rule before the left side is read, so there is no ratio to
        // judge and an unreadable left counter does not matter here.
        if (!right || *right == 0)
            return right.has_value() ? std::optional(false) : std::nullopt;
        // The ratio is judged by multiplying: with OSSZ_KE 5, OSSZ_AE 2 and OSSZ_IG 2 the test is
        // 7 > 6 and the rule fails, where an integer division would give 3 and miss it. Exactly
        // three times, 6 against 2, passes. For a negative divisor the comparison turns round, as
        // multiplying by it reverses the inequality.
        const auto left = read.sum(rule.left);
        if (!left)
            return std::nullopt;
        // left / right > 3, divided as real numbers, without rounding.
        return *right > 0 ? *left > 3 * *right : *left < 3 * *right;
    }
    }
    // Each listed test returns inside the switch, so this is reached only by a value outside the
    // enumeration.
    return false;
}

bool AppliesTo(const Rule& rule, const MonthlyRow& row) {
    switch (rule.applies) {
    case Applies::Always:
        break;
    case Applies::Categories12:
        return row.fogl_jell == "1" || row.fogl_jell == "2";
    case Applies::Only2011:
        return row.year() == 2011;
    }
    return true;
}

// The table is taken by reference to an array, so its length comes from the type and a rule added
// to a table is run without any count to adjust.
template <std::size_t N> CheckRun Run(const Rule (&rules)[N], const MonthlyRow& row) {
    CheckRun run;
    Reader read(row);
    for (const Rule& rule : rules) {
        if (!AppliesTo(rule, row))
            continue;
        const auto failed = Fails(rule, row, read);
        if (!failed) {
            // Messages collected before the stop stay in the result, so a stopped run can carry
            // lines as well as the name of the counter.
            run.status = CheckStatus::Stopped;
            run.stoppedAt = read.stoppedAt();
            return run;
        }
        if (*failed)
            run.lines.emplace_back(rule.message);
    }
    // Reached only when every applicable rule could be evaluated, so Ok also means that each
    // counter the rules had to read was a number.
    run.status = run.lines.empty() ? CheckStatus::Ok : CheckStatus::Failed;
    return run;
}

} // namespace

std::string_view StatusName(CheckStatus status) {
    switch (status) {
    case CheckStatus::Ok:
        break;
    case CheckStatus::Failed:
        return "failed";
    case CheckStatus::Stopped:
        return "stopped";
    }
    return "ok";
}

// Each total is the sum of the GYAP, BTP, EGYEB and PASSZ counters with its suffix: 10, 5, 20 and
// 3 give 38, and category "3" leaves out the first two and gets 23. Returns an empty text on
// success, otherwise the name of the counter that is no number; totals set before that one keep
// their new value, the others their old text.
std::string RecomputeTotals(MonthlyRow& row) {
    // Has to run parallel to kTotals, since the same index picks the suffix to read and the total
    // to set.
    static constexpr std::string_view kSuffixes[] = {"NAP", "KE", "AE", "FT"};
    const bool category3 = row.fogl_jell == "3";
    Reader read(row);
    for (std::size_t i = 0; i < kTotals.size(); ++i) {
        const std::string s(kSuffixes[i]);
        // The names are kept in local strings because a Sum holds only views, which must not
        // outlive the text they point to.
        const std::string gyap = "GYAP_" + s, btp = "BTP_" + s, egyeb = "EGYEB_" + s,
                          passz = "PASSZ_" + s;
        // For category "3" the two counters are not read at all, so a text in them that is no
        // number cannot stop the totals.
        const auto first = category3 ? std::optional<std::int64_t>(0) : read.sum({gyap, btp});
        const auto rest = first ? read.sum({egyeb, passz}) : std::nullopt;
        if (!rest)
            return read.stoppedAt();
        row.set(kTotals[i], std::to_string(*first + *rest));
    }
    return {};
}

CheckRun RunWarningRules(const MonthlyRow& row) {
    return Run(kWarningRules, row);
}

CheckRun RunErrorRules(const MonthlyRow& row) {
    return Run(kErrorRules, row);
}

// Gives the first total whose text is longer than its field on the form, or an empty text when all
// fit. A width of 5 takes "99999" but not "100000"; a minus sign counts as a character too. Meant
// for the row after RecomputeTotals, as it measures the texts that stand there.
std::string OversizedTotal(const MonthlyRow& row) {
    for (std::string_view total : kTotals)
        if (row.text(total).size() > static_cast<std::size_t>(FindCounter(total)->width))
            return std::string(total);
    return {};
}

MonthlyCheck CheckMonthlyRow(MonthlyRow& row) {
    // Comes first because the 2011 warning rules read OSSZ_KE and OSSZ_AE. A counter that ends the
    // recomputing also ends the warning run, there or at an earlier unreadable one, since rules
    // for every category read the same counters.
    RecomputeTotals(row);
    // The braces evaluate from left to right, and the two runs are independent: a stopped warning
    // run does not keep the error rules from running.
    return {RunWarningRules(row), RunErrorRules(row)};
}

} // namespace dornave::domain::monthly
