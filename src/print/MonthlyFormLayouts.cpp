/*
 * Holds the wording of the monthly form by reporting year and pairs each printed caption with the
 * id of the entry line or headcount counter whose figures it shows. MonthlyFormTextsOf picks one
 * of three builders by year; the builder assembles the sections from shared helpers and settles
 * the smaller differences between its years itself. Line numbers are part of the captions and are
 * not computed, so adding or removing a line means renumbering those after it by hand. The ids are
 * views of string literals, which stay valid however long the returned texts are kept.
 */
#include "print/MonthlyFormLayouts.h"

using namespace Qt::StringLiterals;

namespace dornave::print {

namespace {

using Lines = std::vector<PrintedLine>;

const QString kTitle = u"EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS I. LAP"_s;
// The title from 2015 on; kTitle serves the years before.
const QString kMonthlyTitle = u" HAVI EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS "_s;
// Explains the single star in the heading "Kiadás (FT)*", so the two go together: both are printed
// for 2010 to 2014.
const QString kMultipleRelationships =
    u"* Többes jogviszony esetén a kiadásnál együtt kell feltüntetni a foglalkoztatónál fennálló "
    u"jogviszony és más jogviszony alapján folyósított összeget (1997. évi LXXX. tv. 31. §)."_s;
// Explains the double star in the captions of Rates2010, which is printed for 2010 alone.
const QString kCarriedOver = u"** Csak a 2009. augusztus 1-je előtt kezdődött, áthúzódó esetek."_s;

// Section I from 2011: the paying office's headcount and two "of which" lines.
Lines Headcounts(const QString& contributors) {
    return {{u"5. A kifizetőhely (a jogviszony kódnak megfelelő) létszáma összesen"_s, "STAT_155"},
            {contributors, "STAT_75"},
            {u"7.\t- csak baleseti táppénzre jogosultak"_s, "STAT_04"}};
}

// Section I up to 2010: the insured by the contribution rates they pay.
Lines Headcounts2010(int year) {
    const bool y2010 = year >= 2010;
    // The fee differs in each of the three years while the rates change only in 2010, so 2009
    // needs a case of its own: 30 days at 150 Ft give 4 500 Ft. Years before 2008 get the 2008
    // amount.
    const QString fee = year <= 2008   ? u"havi 4 350 Ft (napi 145 Ft)"_s
                        : year == 2009 ? u"havi 4 500 Ft (napi 150 Ft)"_s
                                       : u"havi 4 950 Ft (napi 165 Ft)"_s;
    return {
        {y2010 ? u"5. 17% (4%+2%+1,5%+9,5%) természetbeni és pénzbeli egészségbiztosítási "
                 u"járulékot, munkaerő-piaci és nyugdíjjárulékot fizetők"_s
               : u"5. 15,5% (4%+2%+9,5%) természetbeni és pénzbeli egészségbiztosítási járulékot "
                 u"és nyugdíjjárulékot fizetők"_s,
         "STAT_155"},
        {y2010 ? u"6. 9% (4%+2%+1,5%+1,5%) természetbeni és pénzbeli egészségbiztosítási "
                 u"járulékot, munkaerő-piaci és nyugdíjjárulékot fizetők"_s
               : u"6. 7,5% (4%+2%+1,5%) természetbeni és pénzbeli egészségbiztosítási járulékot "
                 u"és nyugdíjjárulékot fizetők"_s,
         "STAT_75"},
        {u"7. Csak természetbeni egészségbiztosítási járulékot fizetők (függetlenül, hogy "
         u"elérték-e a nyugdíjjárulék-fizetés felső határát vagy nem)"_s,
         "STAT_04"},
        {y2010 ? u"8. 7,5% (4%+2%+1,5%) egészségbiztosítási és munkaerő-piaci járulékot fizetők "
                 u"(nyugdíjjárulék fizetés felső határát elért biztosítottak)"_s
               : u"8. 6% (4%+2%) egészségbiztosítási járulékot fizetők (nyugdíjjárulék fizetés "
                 u"felső határát elért biztosítottak)"_s,
         "STAT_07"},
        {u"9. 15,5% (4%+2%+9,5%) egészségbiztosítási és nyugdíjjárulékot fizető nyugdíjas "
         u"foglalkoztatottak (nyugdíj szüneteltetése esetén)"_s,
         "NYUGD_155"},
        {u"10. Nyugdíjasok: foglalkoztatottak: 13,5% (4%+ 9,5%) természetbeni "
         u"egészségbiztosítási járulékot és nyugdíjjárulékot fizetők\n"
         u"kiegészítő tevékenységet végzők: "_s +
             fee + u" eü. szolg. járulék + 9,5% nyugdíjjárulék"_s,
         "NYUGD_HO"},
    };
}

// Sections II to IV of 2014 to 2023; the few captions that 2014 words otherwise are given.
struct Wording {
    // Each field is a complete caption, line number included, and goes into its row unchanged.
    QString accident;   // line 11
    QString endangered; // line 22
    QString infantCare; // line 31
};

// The ids select counters and say nothing of the rate printed: "60K" and "60" stand under captions
// of 50%, "70" under one of 60%. The rows are printed in the order given here.
Lines SickPayFrom2014(const Wording& w) {
    return {{u"8. Gyermekápolás (GYÁP)"_s, "GYAP"},
            {u"9.  Ebből: - 1 évnél fiatalabb gyermek miatt"_s, "GYAP_1"},
            {u"10.            - kórházi kezelés miatt"_s, "KGYAP"},
            {w.accident, "BTP"},
            {u"12.  Ebből: - foglalkozási megbetegedés (F)"_s, "BTP_F"},
            {u"13.              - üzemi baleset (ÜB)"_s, "BTP_U"},
            {u"14.                  ebből: úti baleset"_s, "UBTP"},
            {u"15. Ebből: egy éven túli (F+ÜB)"_s, "HBTP"},
            {u"16. Egyéb táppénz"_s, "EGYEB"},
            {u"17. Ebből: - 50%-os kórházi táppénz"_s, "60K"},
            {u"18.             - 50%-os"_s, "60"},
            {u"19.             - 60%-os"_s, "70"},
            {u"20. Ebből: - közúti baleset"_s, "KOZ"},
            {u"21.            - egyéb baleset"_s, "E"},
            {w.endangered, "VTTP"},
            {u"23. Biztosítás megszűnése után fizetett baleseti táppénz"_s, "PASSZ"},
            {u"24. Ebből: - passzív jogon kezdődő baleseti táppénz"_s, "PASSZ_P"},
            {u"25.             - aktívról passzívra váltó baleseti táppénz"_s, "PASSZ_A"},
            {u"26. Mindösszesen"_s, "OSSZ"},
            {u"27. Közegészségügyi ok"_s, "EUZAR"},
            {u"28. Kiegészítő tevékenységet folytatók baleseti táppénze"_s, "KIEG"}};
}

// Sections II and III up to 2013: the after-insurance detail of GYÁP and accident sick pay, no
// hospital and endangered-pregnancy lines. Up to 2010 the lines are numbered from 11, with the
// rate lines of the year.
Lines SickPayUntil2013(bool until2010, const QStringList& rates) {
    const QStringList n2011{
        u"8. Gyermekápolás (GYÁP)"_s,
        u"9.  Ebből: - 1 évnél fiatalabb gyermek miatt"_s,
        u"10.  Baleseti táppénz (F+ÜB = 11+12)"_s,
        u"11.  Ebből: - foglalkozási megbetegedés (F)"_s,
        u"12.              - üzemi baleset (ÜB)"_s,
        u"13.                  ebből: úti baleset"_s,
        u"14. Ebből: egy éven túli (F+ÜB)"_s,
        u"15. Egyéb táppénz"_s,
        u"16. Ebből: - 50%-os kórházi táppénz"_s,
        u"17.             - 50%-os"_s,
        u"18.             - 60%-os"_s,
        u"19. Ebből: - közúti baleset"_s,
        u"20.            - egyéb baleset"_s,
        u"21. Biztosítás megszűnése után fizetett táppénz"_s,
        u"22. Ebből: - passzív jogon kezdődő"_s,
        u"23.             - aktívról passzívra váltó"_s,
        u"24. Ebből: - GYÁP"_s,
        u"25.             - baleseti táppénz"_s,
        u"26. Mindösszesen"_s,
        u"27. Közegészségügyi ok"_s,
        u"28. Kiegészítő tevékenységet folytatók baleseti táppénze"_s,
    };
    const QStringList n2008{
        u"11. Gyermekápolás (GYÁP)"_s,
        u"12.  Ebből: - 1 évnél fiatalabb gyermek miatt"_s,
        u"13.  Baleseti táppénz (F+ÜB = 14+15)"_s,
        u"14.  Ebből: - foglalkozási megbetegedés (F)"_s,
        u"15.              - üzemi baleset (ÜB)"_s,
        u"16.                  ebből: úti baleset"_s,
        u"17. Ebből: egy éven túli (F+ÜB)"_s,
        u"18. Egyéb táppénz"_s,
        rates.value(0),
        rates.value(1),
        rates.value(2),
        u"22. Ebből: - közúti baleset"_s,
        u"23.            - egyéb baleset"_s,
        u"24. Biztosítás megszűnése után fizetett táppénz"_s,
        u"25. Ebből: - passzív jogon kezdődő"_s,
        u"26.             - aktívról passzívra váltó"_s,
        u"27. Ebből: - GYÁP"_s,
        u"28.             - baleseti táppénz"_s,
        u"29. Mindösszesen"_s,
        u"30. Közegészségügyi ok"_s,
        u"31. Kiegészítő tevékenységet folytatók baleseti táppénze"_s,
    };
    static constexpr std::string_view kLines[] = {
        "GYAP",    "GYAP_1",  "BTP",   "BTP_F", "BTP_U", "UBTP",  "HBTP",
        "EGYEB",   "60K",     "60",    "70",    "KOZ",   "E",     "PASSZ",
        "PASSZ_P", "PASSZ_A", "PGYAP", "PBTP",  "OSSZ",  "EUZAR", "KIEG"};
    const QStringList& captions = until2010 ? n2008 : n2011;
    Lines lines;
    // Pairs captions and ids by position, with the captions setting the length. Both caption lists
    // and kLines have 21 entries; a caption added without its id would make this read past the end
    // of kLines.
    for (qsizetype i = 0; i < captions.size(); ++i)
        lines.push_back({captions[i], kLines[i]});
    return lines;
}

QStringList Rates2010(int year) {
    if (year >= 2010)
        return {u"19. Ebből: - 50%-os (60%-os**) kórházi táppénz"_s,
                u"20.             - 50%-os (60%-os**)"_s, u"21.             - 60%-os (70%-os**)"_s};
    return {u"19. Ebből: - 60%-os kórházi táppénz (2009.08.01-től 50%)"_s,
            u"20.             - 60%-os (2009.08.01-től 50%)"_s,
            u"21.             - 70%-os (2009.08.01-től 60%)"_s};
}

MonthlyFormTexts Until2010(int year) {
    const bool y2010 = year >= 2010;
    // The values follow the member order of MonthlyFormTexts. The headings of section IV and of
    // the expenditure are neighbours of the same type, so swapping them would still compile. This
    // is the one layout that sets switchOvers, which gives GYD_ATV its column.
    MonthlyFormTexts t{MonthlyFormLayout::L1,
                       kTitle,
                       Headcounts2010(year),
                       SickPayUntil2013(true, Rates2010(year)),
                       {{u" 32. Betegszabadság naptári napokban"_s, "BSZ"},
                        {u" 33. Ebből: munkanapokban"_s, "BSZ_M"}},
                       {u" 34. Terhességi-gyermekágyi segély"_s, "TGY"},
                       {{u" 35. Gyermekgondozási díj"_s, "GYD"}},
                       u" IV. TGYS, GYED"_s,
                       y2010 ? u"Kiadás (FT)*"_s : u"Kiadás (FT)"_s,
                       true,
                       {}};
    // Within this layout only 2010 prints stars, so the earlier years keep an empty list and get
    // no footnote band.
    if (y2010)
        t.footnotes = {kMultipleRelationships, kCarriedOver};
    return t;
}

MonthlyFormTexts Until2013() {
    // No year is needed, as 2011 to 2013 share all their texts. The empty list stands for the rate
    // captions, which only the older numbering uses.
    return {MonthlyFormLayout::L2,
            kTitle,
            Headcounts(u"6. Ebből: - pénzbeli egészségbiztosítási járulékot fizetők"_s),
            SickPayUntil2013(false, {}),
            {{u" 29. Betegszabadság naptári napokban"_s, "BSZ"},
             {u" 30. Ebből: munkanapokban"_s, "BSZ_M"}},
            {u" 31. Terhességi-gyermekágyi segély"_s, "TGY"},
            {{u" 32. Gyermekgondozási díj"_s, "GYD"}},
            u" IV. TGYS, GYED"_s,
            u"Kiadás (FT)*"_s,
            false,
            {kMultipleRelationships}};
}

MonthlyFormTexts From2014(int year) {
    // MonthlyFormTextsOf sends only years from 2014 on here, so this test means 2014 itself.
    const bool y2014 = year <= 2014;
    const bool y2020 = year >= 2020;
    const Wording wording = y2014 ? Wording{u"11.  Baleseti táppénz (F+ÜB = 11+12)"_s,
                                            u"22.             - veszélyeztetett terhesség"_s,
                                            u" 31. Terhességi-gyermekágyi segély"_s}
                                  : Wording{u"11.  Baleseti táppénz (F+ÜB = 12+13)"_s,
                                            u"22.             - veszélyeztetett várandósság"_s,
                                            u" 31. Csecsemőgondozási díj (korábban TGYS)"_s};
    MonthlyFormTexts t{
        y2014   ? MonthlyFormLayout::L3
        : y2020 ? MonthlyFormLayout::L5
                : MonthlyFormLayout::L4,
        y2014 ? kTitle : kMonthlyTitle,
        Headcounts(y2020 ? u"6. Ebből: - társadalombiztosítási járulékot fizetők"_s
                         : u"6. Ebből: - pénzbeli egészségbiztosítási járulékot "
                           u"fizetők"_s),
        SickPayFrom2014(wording),
        {{u" 29. Betegszabadság naptári napokban"_s, "BSZ"},
         {u" 30. Ebből: munkanapokban"_s, "BSZ_M"}},
        {wording.infantCare, "TGY"},
        {{u" 32. Gyermekgondozási díj"_s, "GYD"}, {u" 33. Ebből: - hallgatói GYED"_s, "GYD_H"}},
        y2014   ? u" IV. TGYS, GYED"_s
        : y2020 ? u" IV. CSED, GYED, Örökbefogadói díj"_s
                : u" IV. CSED (korábban TGYS), GYED"_s,
        y2014 ? u"Kiadás (FT)*"_s : u"Kiadás (FT)"_s,
        false,
        {}};
    if (y2014)
        t.footnotes = {kMultipleRelationships};
    if (y2020)
        t.gyed.insert(t.gyed.end(),
                      {{u" 34.              - nevelőszülői GYED"_s, "GYD_N"},
                       {u" 35.              - keresőtevékenységet folytató"_s, "GYD_K"},
                       {u" 36. Örökbefogadói díj"_s, "OFD"},
                       {u"37. Ebből: - keresőtevékenységet folytató"_s, "OFD_K"}});
    else
        t.gyed.push_back({u" 34.              - keresőtevékenységet folytató"_s, "GYD_K"});
    return t;
}

} // namespace

// Builds the whole set of texts to read one field, so that the year limits are not repeated here
// and cannot drift apart from the texts.
MonthlyFormLayout MonthlyFormLayoutOf(int year) {
    return MonthlyFormTextsOf(year).layout;
}

MonthlyFormTexts MonthlyFormTextsOf(int year) {
    // The tests go from the oldest years up, each relying on the one before: 2010 stops here, 2013
    // at the next, and 2014 falls through. There is no lower limit, so a year before 2008 gets L1
    // as well.
    if (year <= 2010)
        return Until2010(year);
    if (year <= 2013)
        return Until2013();
    return From2014(year);
}

} // namespace dornave::print
