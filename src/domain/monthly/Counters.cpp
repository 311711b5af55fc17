/*
 * Describes the counters of a monthly report as one constant table and answers questions about it.
 * Each table row is a line on a grid with its captions by year and five cell slots, and each used
 * cell carries a counter's name, position, width and the period in which it is offered. Small
 * compile-time builders fill the rows. Lookups by name, caption choice and the visibility tests
 * then work from that table, so a change to a row reaches them without further code. The pointers
 * and views handed out refer to static data and stay valid while the program runs.
 */
#include "domain/monthly/Counters.h"

#include <algorithm>
#include <vector>

namespace dornave::domain::monthly {

namespace {

// The first number is the last year in which a counter is shown, and 0 there means no end. The
// second is the year from which it is offered in each month, and 0 means no such limit.
constexpr Offer kUntil2010{2010, 0, 0};
constexpr Offer kUntil2013{2013, 0, 0};
constexpr Offer kUntil2020{2020, 0, 0};
// The male counters of the GYED lines were asked for in December alone up to 2019.
constexpr Offer kMale{0, 2020, 0};
// The counters the 2020 upgrade added (positions 126 to 137).
constexpr Offer k2020{0, 2020, 2020};

// Without an explicit offer the limits are zero, and the counter is then shown and offered in any
// year and month.
constexpr Cell C(std::string_view name, int position, int width, Offer offer = {}) {
    return {name, position, width, offer};
}

// Days, new cases, carried-over cases, expenditure: four counters side by side from `position`.
constexpr std::array<Cell, 5> Four(std::string_view nap, std::string_view ke, std::string_view ae,
                                   std::string_view ft, int position, Offer offer = {}) {
    // Position 9 fills 9 to 12, so the next free block starts at 13. The empty fifth cell is there
    // because each row has five slots; code that walks the cells has to skip it.
    return {C(nap, position, 6, offer), C(ke, position + 1, 5, offer),
            C(ae, position + 2, 5, offer), C(ft, position + 3, 9, offer), Cell{}};
}

// The same with claimants before the expenditure.
constexpr std::array<Cell, 5> Five(std::string_view nap, std::string_view ke, std::string_view ae,
                                   std::string_view ig, std::string_view ft, int position) {
    // Uses up all five slots and five positions: 81 fills 81 to 85. There is no offer parameter,
    // so these counters have no time limit.
    return {C(nap, position, 6), C(ke, position + 1, 5), C(ae, position + 2, 5),
            C(ig, position + 3, 5), C(ft, position + 4, 9)};
}

// A GYED line: days, claimants, (switch-overs), men, expenditure.
constexpr std::array<Cell, 5> Gyed(std::string_view nap, std::string_view teny,
                                   std::string_view ferfi, std::string_view ft, int position,
                                   Offer all, Offer male) {
    // The empty third slot is where the GYD row has its switch-over counter, which keeps men and
    // expenditure in the same slots on each GYED line. It takes no position: 118 fills 118 to 121.
    // Men get an offer of their own because they can be limited to December while the rest of the
    // line is not.
    return {C(nap, position, 6, all), C(teny, position + 1, 5, all), Cell{},
            C(ferfi, position + 2, 3, male), C(ft, position + 3, 9, all)};
}

constexpr std::array<Cell, 5> One(std::string_view name, int position, int width,
                                  Offer offer = {}) {
    // The name fills the first slot only, and the other four stay empty.
    return {C(name, position, width, offer), Cell{}, Cell{}, Cell{}, Cell{}};
}

// Headcount labels.
constexpr YearText kStat155[] = {
    {2008, "15,5 % (4+2+9,5) egészségbiztosítási és nyugdíjjárulékot fizetők"},
    {2010, "17 % (4+2+1,5+9,5) egészségbiztosítási, munkaerő-piaci és nyugdíjjárulékot fizetők"},
    {2011, "A kifizetőhely (a jogviszony kódnak megfelelő) létszáma összesen"}};
// Each year is the first one its text applies to, and the entries must run in ascending order
// because CaptionIn keeps the last match. Usage year 2015 passes 2008, 2010, 2011 and 2012 but not
// 2021, so the 2012 text is used.
constexpr YearText kStat75[] = {
    {2008, "7,5 % (4+2+1,5) egészségbiztosítási és nyugdíjjárulékot fizetők"},
    {2010, "9 % (4+2+1,5+1,5) egészségbiztosítási, munkaerő-piaci és nyugdíjjárulékot fizetők"},
    {2011, "Ebből pénzbeli (2%) egészségbiztosítási járulékot fizetők"},
    {2012, "Ebből pénzbeli egészségbiztosítási járulékot fizetők"},
    {2021, "Ebből társadalombiztosítási járulékot fizetők"}};
// The 2011 text stays in use for as long as the line is shown, which kUntil2020 limits.
constexpr YearText kStat04[] = {{2008, "Csak természetbeni egészségbiztosítási járulékot fizetők"},
                                {2011, "Ebből csak baleseti táppénzre jogosultak"}};
constexpr YearText kStat07[] = {
    {2008, "6% (4+2) egészségbiztosítási járulékot fizetők (nyugdíjjárulék fizetés felső határát "
           "elért biztosítottak)"},
    {2010, "7,5% (4+2+1,5) egészségbiztosítási és munkaerő-piaci járulékot fizetők "
           "(nyugdíjjárulék fizetés felső határát elért biztosítottak)"}};
constexpr YearText kNyugd155[] = {
    {2008, "15,5% (4+2+9,5) eb. és nyug.járulékot fizető nyugdíjasok (szüneteltetés)"}};
constexpr YearText kNyugdHo[] = {
    {2008, "13,5 (4+9,5) nyugdíjasok; eü.szolg. járulék + 9,5 nyugdíjjárulék"}};

// Sick-pay labels.
constexpr YearText kGyap[] = {{2008, "Gyermekápolás (GYÁP) összesen"}};
constexpr YearText kGyap1[] = {{2008, "1 évnél fiatalabb gyermek miatt"}};
constexpr YearText kKgyap[] = {{2008, "Kórházi kezelés miatt"}};
constexpr YearText kBtp[] = {{2008, "Baleseti táppénz összesen (ÜB+F)"}};
constexpr YearText kBtpF[] = {{2008, "Foglalkozási megbetegedés (F)"}};
constexpr YearText kBtpU[] = {{2008, "Üzemi baleset (ÜB)"}};
constexpr YearText kUbtp[] = {{2008, "ebből: - úti baleset"}};
constexpr YearText kHbtp[] = {{2008, "Egy éven túli (ÜB+F)"}};
constexpr YearText kEgyeb[] = {{2008, "Egyéb táppénz összesen"}};
// The 2009 text carries a rate change made during that year. The asterisk in the 2010 text here,
// in k60 and in k70 refers to the footnote that IsRateFootnoteShown turns on for 2010, so the
// texts and that test belong together.
constexpr YearText k60K[] = {{2008, "60%-os kórházi táppénz"},
                             {2009, "60%-os kórházi táppénz (2009.08.01-től 50%)"},
                             {2010, "50%-os (60%-os*) kórházi táppénz"},
                             {2011, "50%-os kórházi táppénz"}};
constexpr YearText k60[] = {{2008, "60%-os"},
                            {2009, "60%-os (2009.08.01-től 50%)"},
                            {2010, "50%-os (60 %-os*)"},
                            {2011, "50%-os "}};
constexpr YearText k70[] = {{2008, "70%-os"},
                            {2009, "70%-os (2009.08.01-től 60%)"},
                            {2010, "60%-os (70%-os*)"},
                            {2011, "60%-os "}};
constexpr YearText kKoz[] = {{2008, "Ebből: Közúti baleset"}};
constexpr YearText kE[] = {{2008, "Egyéb baleset"}};
constexpr YearText kVttp[] = {{2008, "Veszélyeztetett terhesség"},
                              {2015, "Veszélyeztetett várandósság"}};
// From 2014 the texts of this line and its two sub-lines speak of accident sick pay only. PGYAP
// and PBTP are dropped at the same point through kUntil2013.
constexpr YearText kPassz[] = {{2008, "Bizt. megszűnése után fizetett táppénz"},
                               {2014, "Bizt. megszűnése után fiz. bal. táppénz"}};
constexpr YearText kPasszP[] = {{2008, "Passzív jogon kezdődő"},
                                {2014, "Passzív jogon kezdődő bal. táppénz"}};
constexpr YearText kPasszA[] = {{2008, "Aktívról passzívra váltó"},
                                {2014, "Aktívról passzívra váltó bal. táppénz"}};
constexpr YearText kPgyap[] = {{2008, "GYÁP"}};
constexpr YearText kPbtp[] = {{2008, "Baleseti táppénz"}};
constexpr YearText kOssz[] = {{2008, "Mindösszesen"}};
constexpr YearText kEuzar[] = {{2008, "Közegészségügyi ok"}};
constexpr YearText kKieg[] = {{2008, "Kiegészítő tevékenységet folytatók baleseti táppénze"}};

// Sick leave, infant care fee, GYED and adoption fee labels.
constexpr YearText kBsz[] = {{2008, "Betegszabadság naptári napokban"}};
constexpr YearText kBszM[] = {{2008, "Munkanapokban"}};
constexpr YearText kTgy[] = {{2008, "Terhességi-gyermekágyi segély"},
                             {2015, "CSED (korábban TGYS)"}};
constexpr YearText kGyd[] = {{2008, "Gyermekgondozási díj"}};
constexpr YearText kGydH[] = {{2008, "Hallgatói GYED"}};
constexpr YearText kGydN[] = {{2008, "Nevelőszülői GYED"}};
// Shared by the GYD_K and OFD_K rows, so a new wording changes both.
constexpr YearText kKereso[] = {{2008, "Keresőtevékenységet folyt."}};
constexpr YearText kOfd[] = {{2008, "Örökbefogadói díj"}};

// Switches from TGYS to CSED in 2015, the same year as kTgy, so that the page title and the line
// on it agree.
constexpr YearText kFourthPage[] = {{2008, "Betegszabadság adatai / TGYS / GYED / ÖFD"},
                                    {2015, "Betegszabadság adatai / CSED / GYED / ÖFD"}};

// clang-format off
const Line kLines[] = {
    {"STAT_155", Grid::Letszam, kStat155, One("STAT_155", 3, 7)},
    {"STAT_75", Grid::Letszam, kStat75, One("STAT_75", 4, 7)},
    {"STAT_04", Grid::Letszam, kStat04, One("STAT_04", 5, 7, kUntil2020)},
    {"STAT_07", Grid::Letszam, kStat07, One("STAT_07", 6, 7, kUntil2010)},
    {"NYUGD_155", Grid::Letszam, kNyugd155, One("NYUGD_155", 7, 7, kUntil2010)},
    {"NYUGD_HO", Grid::Letszam, kNyugdHo, One("NYUGD_HO", 8, 7, kUntil2010)},

    {"GYAP", Grid::Tappenz, kGyap, Four("GYAP_NAP", "GYAP_KE", "GYAP_AE", "GYAP_FT", 9)},
    {"GYAP_1", Grid::Tappenz, kGyap1, Four("GYAP_1NAP", "GYAP_1KE", "GYAP_1AE", "GYAP_1FT", 13)},
    {"KGYAP", Grid::Tappenz, kKgyap, Four("KGYAP_NAP", "KGYAP_KE", "KGYAP_AE", "KGYAP_FT", 110)},
    {"BTP", Grid::Tappenz, kBtp, Four("BTP_NAP", "BTP_KE", "BTP_AE", "BTP_FT", 17)},
    {"BTP_F", Grid::Tappenz, kBtpF, Four("BTP_FNAP", "BTP_FKE", "BTP_FAE", "BTP_FFT", 21)},
    {"BTP_U", Grid::Tappenz, kBtpU, Four("BTP_UNAP", "BTP_UKE", "BTP_UAE", "BTP_UFT", 25)},
    {"UBTP", Grid::Tappenz, kUbtp, Four("UBTP_NAP", "UBTP_KE", "UBTP_AE", "UBTP_FT", 29)},
    {"HBTP", Grid::Tappenz, kHbtp, Four("HBTP_NAP", "HBTP_KE", "HBTP_AE", "HBTP_FT", 33)},
    {"EGYEB", Grid::Tappenz, kEgyeb, Four("EGYEB_NAP", "EGYEB_KE", "EGYEB_AE", "EGYEB_FT", 37)},
    {"60K", Grid::Tappenz, k60K, Four("NAP60K", "KE60K", "AE60K", "FT60K", 41)},
    {"60", Grid::Tappenz, k60, Four("NAP60", "KE60", "AE60", "FT60", 45)},
    {"70", Grid::Tappenz, k70, Four("NAP70", "KE70", "AE70", "FT70", 49)},
    {"KOZ", Grid::Tappenz, kKoz, Four("NAPKOZ", "KEKOZ", "AEKOZ", "FTKOZ", 53)},
    {"E", Grid::Tappenz, kE, Four("NAPE", "KEE", "AEE", "FTE", 57)},
    {"VTTP", Grid::Tappenz, kVttp, Four("VTTP_NAP", "VTTP_KE", "VTTP_AE", "VTTP_FT", 114)},

    {"PASSZ", Grid::Passziv, kPassz, Four("PASSZ_NAP", "PASSZ_KE", "PASSZ_AE", "PASSZ_FT", 61)},
    {"PASSZ_P", Grid::Passziv, kPasszP,
     Four("PASSZ_PNAP", "PASSZ_PKE", "PASSZ_PAE", "PASSZ_PFT", 65)},
    {"PASSZ_A", Grid::Passziv, kPasszA,
     Four("PASSZ_ANAP", "PASSZ_AKE", "PASSZ_AAE", "PASSZ_AFT", 69)},
    {"PGYAP", Grid::Passziv, kPgyap,
     Four("PGYAP_NAP", "PGYAP_KE", "PGYAP_AE", "PGYAP_FT", 73, kUntil2013)},
    {"PBTP", Grid::Passziv, kPbtp, Four("PBTP_NAP", "PBTP_KE", "PBTP_AE", "PBTP_FT", 77, kUntil2013)},
    {"OSSZ", Grid::Osszesen, kOssz,
     Five("OSSZ_NAP", "OSSZ_KE", "OSSZ_AE", "OSSZ_IG", "OSSZ_FT", 81)},
    {"EUZAR", Grid::Osszesen, kEuzar,
     Five("EUZAR_NAP", "EUZAR_KE", "EUZAR_AE", "EUZAR_IG", "EUZAR_FT", 86)},
    {"KIEG", Grid::Osszesen, kKieg, Five("KIEG_NAP", "KIEG_KE", "KIEG_AE", "KIEG_IG", "KIEG_FT", 91)},

    {"BSZ", Grid::Betegszab, kBsz, One("BSZ_NAP", 96, 6)},
    {"BSZ_M", Grid::Betegszab, kBszM,
     {C("BSZ_MNAP", 97, 6), C("BSZ_TPFN", 98, 5), C("BSZ_TPF", 99, 5), C("BSZ_FT", 100, 9), Cell{}}},
    {"TGY", Grid::Tgy, kTgy,
     {C("TGY_OSSZN", 101, 6), C("TGY_TOSSZ", 102, 5), C("TGY_OSSZFT", 103, 9), Cell{}, Cell{}}},
    {"GYD", Grid::Gyed, kGyd,
     {C("GYD_NAP", 104, 6), C("GYD_TENY", 105, 5), C("GYD_ATV", 106, 3, kUntil2010),
      C("GYD_FERFI", 107, 3, kMale), C("GYD_FT", 108, 9)}},
    {"GYD_H", Grid::Gyed, kGydH, Gyed("GYD_HNAP", "GYD_HTENY", "GYD_HFERFI", "GYD_HFT", 118, {}, kMale)},
    {"GYD_N", Grid::Gyed, kGydN, Gyed("GYD_NNAP", "GYD_NTENY", "GYD_NFERFI", "GYD_NFT", 126, k2020, k2020)},
    {"GYD_K", Grid::Gyed, kKereso, Gyed("GYD_KNAP", "GYD_KTENY", "GYD_KFERFI", "GYD_KFT", 122, {}, kMale)},
    {"OFD", Grid::Gyed, kOfd, Gyed("OFD_OSSZN", "OFD_TENY", "OFD_FERFI", "OFD_FT", 130, k2020, k2020)},
    {"OFD_K", Grid::Gyed, kKereso, Gyed("OFD_KNAP", "OFD_KTENY", "OFD_KFERFI", "OFD_KFT", 134, k2020, k2020)},
};
// clang-format on

std::vector<const Cell*> Ordered() {
    // The order is that of the table rows, not of the positions: KGYAP at 110 comes before BTP at
    // 17, and GYD_N at 126 before GYD_K at 122. Moving a row therefore changes what
    // CountersInOrder returns.
    std::vector<const Cell*> cells;
    // Both loops have to bind by reference, since the collected addresses must point into kLines
    // and not at loop copies.
    for (const Line& line : kLines)
        for (const Cell& cell : line.cells)
            if (!cell.empty())
                cells.push_back(&cell);
    return cells;
}

const std::vector<const Cell*>& Order() {
    // Built once, on the first call, and not changed afterwards, so spans and pointers taken from
    // it stay valid.
    static const std::vector<const Cell*> order = Ordered();
    return order;
}

} // namespace

std::span<const Line> Lines() {
    // Includes lines that are no longer shown in later years; IsShown tells which of them apply to
    // a given year.
    return kLines;
}

std::span<const Cell* const> CountersInOrder() {
    // Unused slots are already left out here, unlike in the cells reached through Lines().
    return Order();
}

// Compares the whole name, including case, and returns null for an unknown one, so a caller with a
// name from outside has to test the result.
const Cell* FindCounter(std::string_view name) {
    for (const Cell* cell : Order())
        if (cell->name == name)
            return cell;
    return nullptr;
}

// Takes the name of a counter, not of a line: "GYAP_1KE" leads to the GYAP_1 row. Null when no
// used cell has that name.
const Line* LineOf(std::string_view counter) {
    for (const Line& line : kLines)
        for (const Cell& cell : line.cells)
            if (!cell.empty() && cell.name == counter)
                return &line;
    return nullptr;
}

std::string_view CaptionIn(std::span<const YearText> texts, int year) {
    // Starting with the first text means a year before the first entry still gets a caption. The
    // result is empty only when there are no texts or the chosen text is itself empty.
    std::string_view found = texts.empty() ? std::string_view() : texts.front().text;
    // Runs to the end without a break, so the latest entry that has already begun wins.
    for (const YearText& t : texts)
        if (t.from <= UsageYear(year))
            found = t.text;
    return found;
}

std::string_view CaptionIn(const Line& line, int year) {
    return CaptionIn(line.caption, year);
}

bool IsShown(const Cell& cell, int year) {
    // The last year is inclusive: with kUntil2010 a counter is shown for usage year 2010 and gone
    // for 2011.
    return cell.offer.shownUntil == 0 || UsageYear(year) <= cell.offer.shownUntil;
}

bool IsShown(const Line& line, int year) {
    // One visible cell keeps the whole line. GYD stays after 2010 although its GYD_ATV cell is no
    // longer shown.
    return std::any_of(line.cells.begin(), line.cells.end(),
                       [year](const Cell& c) { return !c.empty() && IsShown(c, year); });
}

bool IsOffered(const Cell& cell, int year, int month) {
    const int from = cell.offer.everyMonthFrom;
    // The start year is compared with the plain year, while IsShown goes through UsageYear. For
    // kMale, March 2019 gives false, December 2019 gives true because of the month, and March 2020
    // gives true because of the year.
    return IsShown(cell, year) && (from == 0 || year >= from || month == 12);
}

bool IsTotal(std::string_view counter) {
    return std::find(kTotals.begin(), kTotals.end(), counter) != kTotals.end();
}

std::string_view FourthPageCaption(int year) {
    return CaptionIn(kFourthPage, year);
}

bool IsRateFootnoteShown(int year) {
    // Tests the plain year, not the usage year by which the captions are chosen.
    return year == 2010;
}

std::string_view MaleCaption(int year, int month) {
    // GYD_FERFI stands in for the male column, so its offer decides the heading: March 2019 gets
    // the December-only text, December 2019 the short one. The result of FindCounter is
    // dereferenced untested, so renaming that counter in the table means renaming it here as well.
    return IsOffered(*FindCounter("GYD_FERFI"), year, month) ? "Férfi" : "Férfi (csak dec.)";
}

} // namespace dornave::domain::monthly
