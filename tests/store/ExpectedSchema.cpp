/*
 * Holds the expected tables as short text specifications and turns them into column lists that
 * tests can compare with a real database. Parse reads one specification, ExpectedTables builds the
 * whole list on its first call, and Expected looks up one table in it by name. The column order in
 * the text is the order in the result, so moving an item changes what is expected.
 */
#include "ExpectedSchema.h"

#include <stdexcept>

namespace dornave::store::testing {

namespace {

// "name kind" pairs: a number is a text width, i integer, s short, b byte, d date.
ExpectedTable Parse(const QString& name, const QString& spec) {
    // Columns are added in the order of the text, so "ev 4, negyed b" yields ev at index 0 and
    // negyed at index 1.
    ExpectedTable table{name, {}};
    for (const QString& item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() removes the blank after a comma, which would otherwise become an empty
        // first part. Each item must consist of a name and a kind, since both parts are read
        // without a check.
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        // The defaults, width 0 and no range, stay in force for dates. Text columns replace only
        // the width, integer columns only the range.
        ExpectedColumn c{parts[0], {}, 0, ExpectedColumn::None};
        const QString kind = parts[1];
        // i, s and b all give the type INTEGER and differ only in the range, so a comparison of
        // types alone cannot tell them apart. A kind that is none of the letters is taken as a
        // number: "ado 11" becomes width 11 and TEXT(11), while a mistyped letter would convert to
        // 0 and become TEXT(0).
        if (kind == QLatin1String("i"))
            c.type = QStringLiteral("INTEGER"), c.range = ExpectedColumn::Int32;
        else if (kind == QLatin1String("s"))
            c.type = QStringLiteral("INTEGER"), c.range = ExpectedColumn::Int16;
        else if (kind == QLatin1String("b"))
            c.type = QStringLiteral("INTEGER"), c.range = ExpectedColumn::Uint8;
        else if (kind == QLatin1String("d"))
            c.type = QStringLiteral("DATE");
        else
            c.width = kind.toInt(), c.type = QStringLiteral("TEXT(%1)").arg(c.width);
        table.columns << c;
    }
    return table;
}

// Used by the three correction tables, which must therefore stay alike. Here negyed and sorszam
// are text, of widths 1 and 5.
const char* const kKorrekcio = "ev 4, negyed 1, sorszam 5, k_floppy 1, k_ev 4, k_nev 1";
// Used by the three log tables. Unlike in the correction tables, negyed is a byte and sorszam a
// 32-bit integer, so the two specifications cannot be merged.
const char* const kNaplo = "ev 4, negyed b, sorszam i, zart b";

// The monthly row, positions 1..137, as the current-generation database holds it.
const char* const kHavi =
    "TARGYHO 6,FOGL_JELL 1,STAT_155 7,STAT_75 7,STAT_04 7,STAT_07 7,NYUGD_155 7,NYUGD_HO 7,"
    "GYAP_NAP 6,GYAP_KE 5,GYAP_AE 5,GYAP_FT 9,GYAP_1NAP 6,GYAP_1KE 5,GYAP_1AE 5,GYAP_1FT 9,"
    "BTP_NAP 6,BTP_KE 5,BTP_AE 5,BTP_FT 9,BTP_FNAP 6,BTP_FKE 5,BTP_FAE 5,BTP_FFT 9,BTP_UNAP 6,"
    "BTP_UKE 5,BTP_UAE 5,BTP_UFT 9,UBTP_NAP 6,UBTP_KE 5,UBTP_AE 5,UBTP_FT 9,HBTP_NAP 6,HBTP_KE 5,"
    "HBTP_AE 5,HBTP_FT 9,EGYEB_NAP 6,EGYEB_KE 5,EGYEB_AE 5,EGYEB_FT 9,NAP60K 6,KE60K 5,AE60K 5,"
    "FT60K 9,NAP60 6,KE60 5,AE60 5,FT60 9,NAP70 6,KE70 5,AE70 5,FT70 9,NAPKOZ 6,KEKOZ 5,AEKOZ 5,"
    "FTKOZ 9,NAPE 6,KEE 5,AEE 5,FTE 9,PASSZ_NAP 6,PASSZ_KE 5,PASSZ_AE 5,PASSZ_FT 9,PASSZ_PNAP 6,"
    "PASSZ_PKE 5,PASSZ_PAE 5,PASSZ_PFT 9,PASSZ_ANAP 6,PASSZ_AKE 5,PASSZ_AAE 5,PASSZ_AFT 9,"
    "PGYAP_NAP 6,PGYAP_KE 5,PGYAP_AE 5,PGYAP_FT 9,PBTP_NAP 6,PBTP_KE 5,PBTP_AE 5,PBTP_FT 9,"
    "OSSZ_NAP 6,OSSZ_KE 5,OSSZ_AE 5,OSSZ_IG 5,OSSZ_FT 9,EUZAR_NAP 6,EUZAR_KE 5,EUZAR_AE 5,"
    "EUZAR_IG 5,EUZAR_FT 9,KIEG_NAP 6,KIEG_KE 5,KIEG_AE 5,KIEG_IG 5,KIEG_FT 9,BSZ_NAP 6,"
    "BSZ_MNAP 6,BSZ_TPFN 5,BSZ_TPF 5,BSZ_FT 9,TGY_OSSZN 6,TGY_TOSSZ 5,TGY_OSSZFT 9,GYD_NAP 6,"
    "GYD_TENY 5,GYD_ATV 3,GYD_FERFI 3,GYD_FT 9,ELL 1,KGYAP_NAP 6,KGYAP_KE 5,KGYAP_AE 5,"
    "KGYAP_FT 9,VTTP_NAP 6,VTTP_KE 5,VTTP_AE 5,VTTP_FT 9,GYD_HNAP 6,GYD_HTENY 5,GYD_HFERFI 5,"
    "GYD_HFT 9,GYD_KNAP 6,GYD_KTENY 5,GYD_KFERFI 5,GYD_KFT 9,GYD_NNAP 6,GYD_NTENY 5,"
    "GYD_NFERFI 5,GYD_NFT 9,OFD_OSSZN 6,OFD_TENY 5,OFD_FERFI 5,OFD_FT 9,OFD_KNAP 6,OFD_KTENY 5,"
    "OFD_KFERFI 5,OFD_KFT 9";

} // namespace

const QList<ExpectedTable>& ExpectedTables() {
    // The static list is parsed once and then lives until the program ends, so callers may keep
    // references to it or to its tables. Names keep their exact letter case, such as FEOR, or Nem
    // in tgyes_tetelek beside nem in tetelek.
    static const QList<ExpectedTable> tables{
        Parse("torzs", "ado 11, nyilv_szam 10, ksh_szam 17, nev 50, cim 100, kif i"),
        Parse("tetelek",
              "ev 4, negyed 1, sorszam i, taj 9, nev 50, nem 1, szul_dat d, bizt_jogv_tip 2, "
              "feor_kod 4, ker_kat 1, ker_kezd d, ker_veg d, betegszab s, hatvan s, hetven s, "
              "korhazi s, baleseti s, szamf_ossz i, akt_passz 1, tap_jel 1, gy_taj 9, "
              "gy_szul_dat d, egyeb_jogv 1, tap_alap 9, ell_tip 1, tp_osszeg i, floppy 1, "
              "passz_nap s"),
        Parse("tgyes_tetelek",
              "ev 4, negyed 1, sorszam i, statusz 1, taj 9, nev 50, szul_dat d, bizt_jogv_tip 2, "
              "jogvisz 1, varhszul d, gyeszul d, tgysfk d, tgysfv d, ujra 1, vissza 1, napalap 9, "
              "jovtip 1, osszeg i, visszossz i, teljossz i, floppy 1, Nem 1"),
        Parse("gyed_tetelek",
              "ev 4, negyed 1, sorszam i, statusz 1, taj 9, nev 50, nem 1, szul_dat d, "
              "bizt_jogv_tip 2, jogvisz 1, gytaj 9, gyeszul d, vissza 1, gyedfk d, gyedfv d, "
              "gyes 1, napalap 9, jovtip 1, osszeg i, visszaossz i, teljossz i, floppy 1, "
              "napalap2 9, napalap3 9, EXTRA 1, IKER 1, MUNKAVK d"),
        Parse("korrekcio", kKorrekcio),
        Parse("tgyes_korrekcio", kKorrekcio),
        Parse("gyed_korrekcio", kKorrekcio),
        Parse("naplo", kNaplo),
        Parse("tgyes_naplo", kNaplo),
        Parse("gyed_naplo", kNaplo),
        Parse("FEOR", "FEORMEGN 120, FEOR 4"),
        Parse("havi", kHavi),
        Parse("verzio", "ver 50"),
        Parse("teaor_2007", "kod 4, megnev 120"),
        Parse("tarsul_2007", "kod 3, megnev 120"),
    };
    return tables;
}

const ExpectedTable& Expected(const QString& table) {
    // The comparison is case-sensitive: "FEOR" is found, "feor" is not. The reference returned
    // points into the static list and stays valid.
    for (const ExpectedTable& t : ExpectedTables())
        if (t.name == table)
            return t;
    // An unknown name throws, so a typing error in a test stops it instead of comparing with an
    // empty table.
    throw std::out_of_range(table.toStdString());
}

} // namespace dornave::store::testing
