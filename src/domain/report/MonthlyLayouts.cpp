/*
 * Builds the field tables of the monthly record for three periods, 2011 to 2013, 2014 to 2019 and
 * 2020 onwards, out of one table of blocks. Each block carries a start position per period.
 * FieldCount sizes an array, BuildFields fills it with the employer prefix and the columns of the
 * blocks in use, and the assertions check that no position is skipped or used twice. All this
 * happens while compiling; at run time MonthlyLayout only picks a finished layout by year.
 */
#include "domain/report/Layout.h"
#include "domain/report/LayoutBuild.h"

#include <array>

namespace dornave::domain::report {

namespace {

using namespace build;

struct Column {
    std::string_view name;
    // 0 marks an unused slot: a block with fewer than five columns leaves the rest at this
    // default, and the loops below pass over them.
    int width = 0;
};

// One line of the monthly table: where its columns start in the 2020, 2014 and 2011 layouts (0:
// not written in that layout), the columns in order, and their rule. Every `havi` column holds
// text; the sign rule decides whether a negative counter can be written.
struct MonthlyBlock {
    std::array<int, 3> start;
    std::array<Column, 5> columns;
    // Holds for the whole block, so a column that needs another rule must go into a block of its
    // own.
    Rule rule;
};

constexpr Rule kSign = Rule::SignedNumber;
constexpr Rule kNoSign = Rule::Number;

// The values 0, 1 and 2 are indexes into `start`, so their order must match the three numbers of
// each block.
enum Era { k2020, k2014, k2011 };

// In 2011 to 2013 the `PGYAP_` and `PBTP_` blocks take the places that `KGYAP_` and `VTTP_` take
// later, which is why `OSSZ_NAP` starts at 517 in every layout.
// clang-format off
constexpr MonthlyBlock kHavi[] = {
    {{39, 39, 39}, {{{"TARGYHO", 6}}}, kNoSign},
    {{45, 45, 45}, {{{"FOGL_JELL", 1}}}, kNoSign},
    {{46, 46, 46}, {{{"STAT_155", 7}}}, kSign},
    {{53, 53, 53}, {{{"STAT_75", 7}}}, kSign},
    {{60, 60, 60}, {{{"STAT_04", 7}}}, kSign},
    {{67, 67, 67}, {{{"GYAP_NAP", 6}, {"GYAP_KE", 5}, {"GYAP_AE", 5}, {"GYAP_FT", 9}}}, kSign},
    {{92, 92, 92}, {{{"GYAP_1NAP", 6}, {"GYAP_1KE", 5}, {"GYAP_1AE", 5}, {"GYAP_1FT", 9}}}, kSign},
    {{117, 117, 0}, {{{"KGYAP_NAP", 6}, {"KGYAP_KE", 5}, {"KGYAP_AE", 5}, {"KGYAP_FT", 9}}}, kSign},
    {{142, 142, 117}, {{{"BTP_NAP", 6}, {"BTP_KE", 5}, {"BTP_AE", 5}, {"BTP_FT", 9}}}, kSign},
    {{167, 167, 142}, {{{"BTP_FNAP", 6}, {"BTP_FKE", 5}, {"BTP_FAE", 5}, {"BTP_FFT", 9}}}, kSign},
    {{192, 192, 167}, {{{"BTP_UNAP", 6}, {"BTP_UKE", 5}, {"BTP_UAE", 5}, {"BTP_UFT", 9}}}, kSign},
    {{217, 217, 192}, {{{"UBTP_NAP", 6}, {"UBTP_KE", 5}, {"UBTP_AE", 5}, {"UBTP_FT", 9}}}, kSign},
    {{242, 242, 217}, {{{"HBTP_NAP", 6}, {"HBTP_KE", 5}, {"HBTP_AE", 5}, {"HBTP_FT", 9}}}, kSign},
    {{267, 267, 242}, {{{"EGYEB_NAP", 6}, {"EGYEB_KE", 5}, {"EGYEB_AE", 5}, {"EGYEB_FT", 9}}}, kSign},
    {{292, 292, 267}, {{{"NAP60K", 6}, {"KE60K", 5}, {"AE60K", 5}, {"FT60K", 9}}}, kSign},
    {{317, 317, 292}, {{{"NAP60", 6}, {"KE60", 5}, {"AE60", 5}, {"FT60", 9}}}, kSign},
    {{342, 342, 317}, {{{"NAP70", 6}, {"KE70", 5}, {"AE70", 5}, {"FT70", 9}}}, kSign},
    {{367, 367, 342}, {{{"NAPKOZ", 6}, {"KEKOZ", 5}, {"AEKOZ", 5}, {"FTKOZ", 9}}}, kSign},
    {{392, 392, 367}, {{{"NAPE", 6}, {"KEE", 5}, {"AEE", 5}, {"FTE", 9}}}, kSign},
    {{417, 417, 0}, {{{"VTTP_NAP", 6}, {"VTTP_KE", 5}, {"VTTP_AE", 5}, {"VTTP_FT", 9}}}, kSign},
    {{442, 442, 392}, {{{"PASSZ_NAP", 6}, {"PASSZ_KE", 5}, {"PASSZ_AE", 5}, {"PASSZ_FT", 9}}}, kSign},
    {{467, 467, 417}, {{{"PASSZ_PNAP", 6}, {"PASSZ_PKE", 5}, {"PASSZ_PAE", 5}, {"PASSZ_PFT", 9}}}, kSign},
    {{492, 492, 442}, {{{"PASSZ_ANAP", 6}, {"PASSZ_AKE", 5}, {"PASSZ_AAE", 5}, {"PASSZ_AFT", 9}}}, kSign},
    {{0, 0, 467}, {{{"PGYAP_NAP", 6}, {"PGYAP_KE", 5}, {"PGYAP_AE", 5}, {"PGYAP_FT", 9}}}, kSign},
    {{0, 0, 492}, {{{"PBTP_NAP", 6}, {"PBTP_KE", 5}, {"PBTP_AE", 5}, {"PBTP_FT", 9}}}, kSign},
    {{517, 517, 517}, {{{"OSSZ_NAP", 6}, {"OSSZ_KE", 5}, {"OSSZ_AE", 5}, {"OSSZ_IG", 5}, {"OSSZ_FT", 9}}}, kSign},
    {{547, 547, 547}, {{{"EUZAR_NAP", 6}, {"EUZAR_KE", 5}, {"EUZAR_AE", 5}, {"EUZAR_IG", 5}, {"EUZAR_FT", 9}}}, kSign},
    {{577, 577, 577}, {{{"KIEG_NAP", 6}, {"KIEG_KE", 5}, {"KIEG_AE", 5}, {"KIEG_IG", 5}, {"KIEG_FT", 9}}}, kSign},
    {{607, 607, 607}, {{{"BSZ_NAP", 6}, {"BSZ_MNAP", 6}, {"BSZ_TPFN", 5}, {"BSZ_TPF", 5}, {"BSZ_FT", 9}}}, kSign},
    {{638, 638, 638}, {{{"TGY_OSSZN", 6}, {"TGY_TOSSZ", 5}, {"TGY_OSSZFT", 9}}}, kSign},
    {{658, 658, 658}, {{{"GYD_NAP", 6}, {"GYD_TENY", 5}, {"GYD_FERFI", 5}, {"GYD_FT", 9}}}, kSign},
    {{683, 683, 0}, {{{"GYD_HNAP", 6}, {"GYD_HTENY", 5}, {"GYD_HFERFI", 5}, {"GYD_HFT", 9}}}, kSign},
    {{708, 0, 0}, {{{"GYD_NNAP", 6}, {"GYD_NTENY", 5}, {"GYD_NFERFI", 5}, {"GYD_NFT", 9}}}, kNoSign},
    {{733, 708, 0}, {{{"GYD_KNAP", 6}, {"GYD_KTENY", 5}, {"GYD_KFERFI", 5}, {"GYD_KFT", 9}}}, kSign},
    {{758, 0, 0}, {{{"OFD_OSSZN", 6}, {"OFD_TENY", 5}, {"OFD_FERFI", 5}, {"OFD_FT", 9}}}, kNoSign},
    {{783, 0, 0}, {{{"OFD_KNAP", 6}, {"OFD_KTENY", 5}, {"OFD_KFERFI", 5}, {"OFD_KFT", 9}}}, kNoSign},
};
// clang-format on

constexpr std::size_t FieldCount(Era era) {
    std::size_t n = kPrefix.size();
    for (const MonthlyBlock& b : kHavi) {
        if (b.start[era] == 0)
            continue;
        // Must count exactly the slots that BuildFields writes, since the result is the size of
        // the array it fills.
        for (const Column& c : b.columns)
            n += c.width > 0 ? 1 : 0;
    }
    return n;
}

// Every block must start where the one before it ended.
constexpr bool StartsFollowOn(Era era) {
    // Begins at 39, after the 38 characters of the prefix. `TARGYHO` adds 6 and gives 45,
    // `FOGL_JELL` adds 1 and gives 46, and these are the starts the next two blocks state.
    int next = kPrefixLength + 1;
    for (const MonthlyBlock& b : kHavi) {
        if (b.start[era] == 0)
            continue;
        if (b.start[era] != next)
            return false;
        for (const Column& c : b.columns)
            next += c.width;
    }
    return true;
}

// The era is a template argument because the size of the array, and with it the return type,
// depends on it.
template <Era E> constexpr std::array<Field, FieldCount(E)> BuildFields() {
    std::array<Field, FieldCount(E)> out{};
    std::size_t i = 0;
    for (const Field& f : kPrefix)
        out[i++] = f;
    for (const MonthlyBlock& b : kHavi) {
        if (b.start[E] == 0)
            continue;
        int pos = b.start[E];
        for (const Column& c : b.columns) {
            if (c.width == 0)
                continue;
            // Only a block's start is typed in the table; the later columns follow from the
            // widths, so `GYAP_KE` lands at 67 + 6 = 73.
            out[i++] = Field{c.name, pos, c.width, b.rule};
            pos += c.width;
        }
    }
    return out;
}

constexpr auto kHavi2020 = BuildFields<k2020>();
constexpr auto kHavi2014 = BuildFields<k2014>();
constexpr auto kHavi2011 = BuildFields<k2011>();

// The last 2020 block starts at 783 and holds 6 + 5 + 5 + 9 = 25 characters, so the record ends at
// 807. Widening or inserting a column shifts every start after it, and the code does not compile
// until those starts and the total agree again.
static_assert(StartsFollowOn(k2020) && Contiguous(kHavi2020, 807));
static_assert(StartsFollowOn(k2014) && Contiguous(kHavi2014, 732));
static_assert(StartsFollowOn(k2011) && Contiguous(kHavi2011, 682));

// The length repeats the number asserted above and has to change together with it.
constexpr Layout kHavi2020Layout{"havi", kHavi2020, 807, kMonthlyKey};
constexpr Layout kHavi2014Layout{"havi", kHavi2014, 732, kMonthlyKey};
constexpr Layout kHavi2011Layout{"havi", kHavi2011, 682, kMonthlyKey};

} // namespace

const Layout* MonthlyLayout(int reportYear) {
    if (reportYear < kFirstReportYear)
        return nullptr;
    // 2019 still gets the 2014 layout and 2013 the 2011 one; years after 2020 stay with the
    // newest.
    if (reportYear >= 2020)
        return &kHavi2020Layout;
    return reportYear >= 2014 ? &kHavi2014Layout : &kHavi2011Layout;
}

} // namespace dornave::domain::report
