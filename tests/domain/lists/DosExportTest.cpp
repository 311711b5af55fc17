/*
 * Tests the reading of a fixed-width DOS export, where a field is found by its position in the
 * line. CaseLine builds a valid line and overwrites chosen positions, and ParseDosExport turns the
 * text into either a DosExport or a DosRefusal. OnlyCase and Refused unpack the expected
 * alternative and record a failure on the other. Together the tests show that a file is imported
 * whole or not at all: one unreadable field in a late line refuses the good lines before it.
 */
#include "domain/lists/DosExport.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::lists;
using namespace std::chrono;

namespace {

// A case line of 178 characters: 2023/2 serial 7, every field filled; `at` overwrites from a
// 1-based position.
std::string CaseLine(std::initializer_list<std::pair<int, std::string>> at = {}) {
    std::string l(178, ' ');
    // Positions are 1-based, as in the refusal text. The text replaces as many characters as it
    // has, so the line stays 178 long as long as it fits before the end.
    const auto put = [&l](int pos, const std::string& s) { l.replace(pos - 1, s.size(), s); };
    put(1, "ABCDE12345");
    put(11, "2023200007123456788");
    // The literal is split because a hex escape takes every hex digit that follows, and the "c" of
    // "cs" would be read as part of it.
    put(30, "Kov\xE1"
            "cs \xC9va");
    // nem, szul_dat, bizt_jogv_tip, feor_kod, ker_kat, ker_kezd, ker_veg
    put(80, std::string("2") + "19800101" + " 1" + "1234" + "1" + "20230105" + "20230120");
    // betegszab, hatvan, hetven, korhazi, baleseti, szamf_ossz, akt_passz, passz_nap, tap_jel
    put(112, std::string("10") + "050" + "000" + "000" + "000" + "0123456" + "2" + "004" + "1");
    // Two fields in one text: nine characters of gy_taj (138-146), then eight of gy_szul_dat
    // (147-154).
    put(138, "44444444020200301");
    // One character each for egyeb_jogv and ell_tip, then nine for tap_alap from position 157.
    put(155, "12001425.00");
    put(166, "00009975");
    // Applied after the defaults, so an overwrite wins and may span several fields.
    for (const auto& [pos, s] : at)
        put(pos, s);
    return l;
}

// Returns a copy, since the pointer refers into the local result. After a failure an empty case is
// returned and the calling test runs on.
DosCase OnlyCase(const std::string& file) {
    const auto parsed = ParseDosExport(file);
    const auto* content = std::get_if<DosExport>(&parsed);
    if (!content || content->cases.size() != 1) {
        ADD_FAILURE() << "not one case: " << file;
        return {};
    }
    return content->cases.front();
}

DosRefusal Refused(const std::string& file) {
    const auto parsed = ParseDosExport(file);
    const auto* refusal = std::get_if<DosRefusal>(&parsed);
    if (!refusal) {
        ADD_FAILURE() << "imported: " << file;
        return {};
    }
    return *refusal;
}

} // namespace

TEST(DosExport, ReadsEveryFieldOfACaseLine) {
    const DosCase c = OnlyCase(CaseLine());
    EXPECT_EQ(c.ev, "2023");
    EXPECT_EQ(c.negyed, "2");
    EXPECT_EQ(c.sorszam, 7);
    EXPECT_EQ(c.taj, "123456788");
    EXPECT_EQ(c.nev, "Kovács Éva" + std::string(40, ' ')); // the 50 characters unchanged
    EXPECT_EQ(c.nem, "2");
    EXPECT_EQ(c.szul_dat, 1980y / 1 / 1);
    EXPECT_EQ(c.bizt_jogv_tip, "1"); // " 1": the second character alone
    EXPECT_EQ(c.feor_kod, "1234");
    EXPECT_EQ(c.ker_kat, "1");
    EXPECT_EQ(c.ker_kezd, 2023y / 1 / 5);
    EXPECT_EQ(c.ker_veg, 2023y / 1 / 20);
    EXPECT_EQ(std::tie(c.betegszab, c.hatvan, c.hetven, c.korhazi, c.baleseti),
              std::make_tuple(10, 50, 0, 0, 0));
    EXPECT_EQ(c.szamf_ossz, 123456);
    EXPECT_EQ(c.akt_passz, "2");
    EXPECT_EQ(c.passz_nap, 4);
    EXPECT_EQ(c.tap_jel, "1");
    EXPECT_EQ(c.gy_taj, "444444440");
    EXPECT_EQ(c.gy_szul_dat, 2020y / 3 / 1);
    EXPECT_EQ(c.egyeb_jogv, "1");
    EXPECT_EQ(c.ell_tip, "2");
    EXPECT_EQ(c.tap_alap, "  1425.00");
    EXPECT_EQ(c.tp_osszeg, 9975);
}

TEST(DosExport, BlankFieldsGiveNoValueOrTheirStandIn) {
    // The overwrites follow field borders: "16" and four blanks cover bizt_jogv_tip and feor_kod,
    // and 18 blanks from 137 cover tap_jel, gy_taj and gy_szul_dat (1 + 9 + 8).
    const DosCase c = OnlyCase(CaseLine({{30, std::string(50, ' ')},
                                         {89, "16    "},
                                         {133, " "},
                                         {137, std::string(18, ' ')},
                                         {155, "  000000.00"}}));
    EXPECT_EQ(c.nev, std::nullopt);
    EXPECT_EQ(c.bizt_jogv_tip, "16");
    EXPECT_EQ(c.feor_kod, std::nullopt);
    EXPECT_EQ(c.akt_passz, "0");
    EXPECT_EQ(c.tap_jel, "0");
    EXPECT_EQ(c.gy_taj, std::nullopt);
    EXPECT_EQ(c.gy_szul_dat, std::nullopt);
    EXPECT_EQ(c.egyeb_jogv, std::nullopt);
    EXPECT_EQ(c.ell_tip, std::nullopt);
    // Leading zeros become blanks and the width stays at nine characters.
    EXPECT_EQ(c.tap_alap, "     0.00");
}

TEST(DosExport, ASevenAtPosition45MakesADeletionLine) {
    // Position 45 lies inside the name field of a case line. In a deletion line, 121-124 hold k_ev
    // and 125 holds k_nev, where a case has korhazi and baleseti.
    const std::string deletion = CaseLine({{45, "7"}, {121, "20241"}});
    const std::string file = CaseLine() + "\r\n" + deletion + "\n" + CaseLine({{45, "8"}});
    const auto parsed = ParseDosExport(file);
    const auto& content = std::get<DosExport>(parsed);
    EXPECT_EQ(content.employerCode, "ABCDE12345");
    EXPECT_EQ(content.cases.size(), 2u);
    // ASSERT, because front() below must not run on an empty list.
    ASSERT_EQ(content.deletions.size(), 1u);
    const DosDeletion& d = content.deletions.front();
    EXPECT_EQ(std::tie(d.ev, d.negyed, d.sorszam, d.k_ev, d.k_nev),
              std::make_tuple("2023", "2", 7, "2024", "1"));
}

TEST(DosExport, CtrlZEndsTheFileAndTrailingEmptyLinesAreNoLines) {
    // OnlyCase fails on a refusal and on a second case, so the text after Ctrl-Z must cause
    // neither.
    EXPECT_EQ(OnlyCase(CaseLine() + "\r\n\x1A" + "garbage").sorszam, 7);
    EXPECT_EQ(OnlyCase(CaseLine() + "\r\n\r\n\n").sorszam, 7);
}

TEST(DosExport, TheFirstLineMustBe178CharactersLong) {
    // One character short, one too long, and empty: an empty line is skipped only at the end of
    // the file, not at its start.
    for (const std::string& first : {CaseLine().substr(0, 177), CaseLine() + " ", std::string()}) {
        const DosRefusal r = Refused(first + "\r\n" + CaseLine());
        EXPECT_EQ(r.reason, DosRefusal::Reason::WrongVersion);
        EXPECT_EQ(r.text(), "Csak 3.0/4.0 verziójú állomány importálható!");
    }
    // Later lines are not length-checked.
    EXPECT_EQ(
        std::get<DosExport>(ParseDosExport(CaseLine() + "\n" + CaseLine() + "    ")).cases.size(),
        2u);
}

TEST(DosExport, AFieldThatCannotBeReadRefusesTheWholeFileNamingLineAndField) {
    // The value is the raw text of the whole field: overwriting six characters of tap_alap still
    // reports "0014x5.00", and a line cut at 170 leaves five characters of tp_osszeg. The last row
    // shows that deletion lines are checked too.
    struct Case {
        std::string line;
        const char* field;
        std::string value;
    } cases[] = {
        {CaseLine({{112, "1O"}}), "betegszab", "1O"},
        {CaseLine({{81, "19801301"}}), "szul_dat", "19801301"},
        {CaseLine({{96, "        "}}), "ker_kezd", "        "},
        {CaseLine({{147, "2020 301"}}), "gy_szul_dat", "2020 301"},
        {CaseLine({{157, "0014x5"}}), "tap_alap", "0014x5.00"},
        {CaseLine({{15, "5"}}), "negyed", "5"},
        {CaseLine({{11, "20 3"}}), "ev", "20 3"},
        {CaseLine().substr(0, 170), "tp_osszeg", "00009"},
        {CaseLine({{45, "7"}, {16, "0000A"}}), "sorszam", "0000A"},
    };
    for (const Case& c : cases) {
        // Two good lines come first, so the reported line number must be 3, counted from 1.
        const DosRefusal r = Refused(CaseLine() + "\r\n" + CaseLine() + "\r\n" + c.line + "\r\n");
        EXPECT_EQ(r.reason, DosRefusal::Reason::Unconvertible) << c.field;
        EXPECT_EQ(r.line, 3) << c.field;
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.value, c.value) << c.field;
    }
    EXPECT_EQ(Refused(CaseLine({{112, "1O"}})).text(),
              "Az import fájl 1. sorának betegszab mezője (112–113. karakter: „1O”) nem "
              "alakítható át. Az importálás leállt, nem lett importálva semmi!");
}

TEST(DosExport, AFileOfDeletionsAloneIsRefused) {
    // The line itself is readable; the file is refused because it holds no case.
    EXPECT_EQ(Refused(CaseLine({{45, "7"}})).reason, DosRefusal::Reason::NoCases);
}

TEST(DosExport, Windows1250LettersBecomeUtf8) {
    // For ő and ű Windows-1250 differs from Latin-1, where the same bytes are õ and û; á and É are
    // equal in both.
    EXPECT_EQ(Cp1250ToUtf8("\xF5\xFB\xD5\xDB\xE1\xC9"), "őűŐŰáÉ");
    EXPECT_EQ(Cp1250ToUtf8("\x80\x81"), "€\xC2\x81"); // undefined bytes keep their code point
}
