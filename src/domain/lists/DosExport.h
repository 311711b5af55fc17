#pragma once

#include "domain/common/DateText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dornave::domain::lists {

// The export file of the DOS program ("zart_ceg.txt"): one fixed-width line per closed
// incapacity case and per deletion. Texts are UTF-8, read from the file's single-byte
// Windows-1250 characters.

// A case line: one row of `tetelek`, as reported.
struct DosCase {
    std::string ev;
    std::string negyed;
    int sorszam = 0;
    std::string taj;
    std::optional<std::string> nev; // none when blank
    std::string nem;
    Date szul_dat;
    std::string bizt_jogv_tip;
    std::optional<std::string> feor_kod;
    std::string ker_kat;
    Date ker_kezd;
    Date ker_veg;
    int betegszab = 0;
    int hatvan = 0;
    int hetven = 0;
    int korhazi = 0;
    int baleseti = 0;
    std::int64_t szamf_ossz = 0;
    std::string akt_passz;
    std::string tap_jel;
    std::optional<std::string> gy_taj;
    std::optional<Date> gy_szul_dat;
    std::optional<std::string> egyeb_jogv;
    std::string tap_alap; // nine characters, "  1425.00"
    std::optional<std::string> ell_tip;
    std::int64_t tp_osszeg = 0;
    int passz_nap = 0;
};

// A deletion line: one row of `korrekcio`, as reported.
struct DosDeletion {
    std::string ev;
    std::string negyed;
    int sorszam = 0;
    std::string k_ev;
    std::string k_nev;
};

struct DosExport {
    std::string employerCode; // characters 1-10 of the first line
    std::vector<DosCase> cases;
    std::vector<DosDeletion> deletions;
};

// Why a file cannot be imported; nothing of it is to be written then.
struct DosRefusal {
    enum class Reason {
        WrongVersion,  // the first line is not 178 characters long
        Unconvertible, // a field of a line cannot be read
        NoCases,       // not one case line
    };
    Reason reason = Reason::WrongVersion;
    int line = 0;           // 1-based, Unconvertible only
    std::string field = {}; // the column the field fills
    int from = 0, to = 0;   // its positions on the line
    std::string value = {}; // what stands there

    // The Hungarian message for the user.
    std::string text() const;
};

inline constexpr std::size_t kDosFirstLineLength = 178;

// The whole file: lines end in LF or CR LF, a Ctrl-Z (0x1A) ends the file, and empty lines at
// its end are no lines.
std::variant<DosExport, DosRefusal> ParseDosExport(std::string_view bytes);

// The characters of a Windows-1250 text as UTF-8; bytes the code page leaves undefined keep
// their own code point, as the platform's conversion does.
std::string Cp1250ToUtf8(std::string_view bytes);

} // namespace dornave::domain::lists
