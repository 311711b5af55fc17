/*
 * Checks the rules for tax, registration and KSH numbers with tables of inputs and expected
 * results, mostly at the edges of length and check digit. The functions are called directly and
 * share no state. Padding and checking a registration number are separate steps: the check refuses
 * nine characters, so a short number has to be padded first.
 */
#include "domain/app/MasterDataChecks.h"

#include <gtest/gtest.h>

using namespace dornave::domain;

namespace {

// Used for the failure text alone. It cuts each UTF-16 unit to one byte, so an accented letter
// would not print correctly, but the comparisons work on the full text.
std::string Ascii(std::u16string_view s) {
    return std::string(s.begin(), s.end());
}

} // namespace

// The first seven digits are weighted 9, 7, 3, 1, 9, 7, 3, and the eighth brings the sum up to a
// multiple of ten. For 12345676 the sum is 9+14+9+4+45+42+21 = 144 and 10 − 4 = 6. A letter among
// eleven characters counts as a check digit fault, not as a length fault.
TEST(MasterDataChecks, TaxNumber) {
    struct Case {
        const char* ado;
        TaxNumberFault fault;
    } cases[] = {
        {"12345676123", TaxNumberFault::None},
        {" 12345676123 ", TaxNumberFault::None}, // trimmed before the length is taken
        {"11111111000", TaxNumberFault::None},   // s = 39, 10 − 9 = 1
        {"10000001999", TaxNumberFault::None},   // s = 9; the last three are not checked
        {"00000000000", TaxNumberFault::None},   // s divisible by 10 and d8 = 0
        {"00000001000", TaxNumberFault::CheckDigit},
        {"12345677123", TaxNumberFault::CheckDigit},
        {"11111110000", TaxNumberFault::CheckDigit},
        {"1234567a123", TaxNumberFault::CheckDigit},
        {"1234567612", TaxNumberFault::Length},
        {"123456761234", TaxNumberFault::Length},
        {"", TaxNumberFault::Length},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTaxNumber(c.ado), c.fault) << c.ado;
}

// Padding does not validate: "1234" becomes "0000001234", which the check below refuses. Nothing
// is lost by turning down two characters, since the smallest valid number is 108.
TEST(MasterDataChecks, RegistrationNumberIsPaddedToTenFromThreeCharacters) {
    EXPECT_EQ(PadRegistrationNumber("1234"), "0000001234");
    EXPECT_EQ(PadRegistrationNumber("108"), "0000000108");
    EXPECT_EQ(PadRegistrationNumber("1234567806"), "1234567806");
    EXPECT_EQ(PadRegistrationNumber("12"), std::nullopt);
    EXPECT_EQ(PadRegistrationNumber(""), std::nullopt);
}

// The first nine digits are multiplied by their positions 1 to 9, and the sum modulo 11 must equal
// the tenth. For 1234567806 that is 1+4+9+16+25+36+49+64+0 = 204, and 204 − 18·11 = 6.
TEST(MasterDataChecks, RegistrationNumber) {
    struct Case {
        const char* number;
        bool valid;
    } cases[] = {
        {"0000001007", true},                         // 7·1 = 7
        {"1234567806", true},                         // 204 mod 11 = 6
        {"1111111111", true},                         // 45 mod 11 = 1
        {"1111111110", false}, {"0000000108", true},  // the smallest value allowed: 8·1 = 8
        {"0000000019", false},                        // 9·1 = 9 checks, but 19 < 108
        {"0000000000", false},                        // likewise
        {"1000000010", true},                         // 1 + 9 = 10: a remainder of 10 gives 0
        {"1000000011", false}, {"0000001234", false}, // ninth digit 3
        {"a000001007", false}, {"000001007", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidRegistrationNumber(c.number), c.valid) << c.number;
}

TEST(MasterDataChecks, RegistrationNumberWithNinthDigitTwoIsRefusedWhateverItsTenth) {
    // The weighted sum is 7·1 + 9·2 = 25 and 25 mod 11 = 3, so with the tenth digit 3 the checksum
    // agrees. That pass shows that the ninth digit is a rule of its own.
    for (char tenth = '0'; tenth <= '9'; ++tenth)
        EXPECT_FALSE(IsValidRegistrationNumber(std::string("000000102") + tenth)) << tenth;
}

// The text is trimmed, and eight characters are filled with zeros to 17 before the test for zeros,
// so "00000000" comes back filled and refused. Other lengths come back unfilled. The last case
// counts 17 characters with an accented one, so the form check does not ask for digits.
TEST(MasterDataChecks, KshForm) {
    struct Case {
        const char16_t* text;
        const char16_t* kept;
        KshFormFault fault;
    } cases[] = {
        {u"12345678", u"12345678000000000", KshFormFault::None},
        {u" 12345678 ", u"12345678000000000", KshFormFault::None},
        {u"12345678123411301", u"12345678123411301", KshFormFault::None},
        {u"00000000000000000", u"00000000000000000", KshFormFault::ShortOrZeros},
        {u"00000000", u"00000000000000000", KshFormFault::ShortOrZeros},
        {u"1234567", u"1234567", KshFormFault::ShortOrZeros},
        {u"", u"", KshFormFault::ShortOrZeros},
        {u"123456781234", u"123456781234", KshFormFault::Length},
        {u"123456789", u"123456789", KshFormFault::Length},
        {u"1234567812341130", u"1234567812341130", KshFormFault::Length},
        {u"1234567812341130\u00e1", u"1234567812341130\u00e1", KshFormFault::None},
    };
    for (const Case& c : cases) {
        const KshForm form = CheckKshForm(c.text);
        EXPECT_EQ(form.text, c.kept) << Ascii(c.text);
        EXPECT_EQ(form.fault, c.fault) << Ascii(c.text);
    }
}

TEST(MasterDataChecks, KshLookupCodes) {
    // Characters 9 to 17 are all zeros, so there is nothing to look up. In the next number
    // characters 9 to 12 give 1234 and 13 to 15 give 113.
    EXPECT_EQ(KshLookupCodes(u"12345678000000000"), std::nullopt);
    EXPECT_EQ(KshLookupCodes(u"12345678123411301"), (KshCodes{u"1234", u"113"}));
    // Only characters 9 to 17 decide; zeros elsewhere do not spare the look-up.
    EXPECT_EQ(KshLookupCodes(u"00000000000000001"), (KshCodes{u"0000", u"000"}));
    // An empty text gives two empty codes, not the "no look-up" answer.
    EXPECT_EQ(KshLookupCodes(u""), (KshCodes{u"", u""}));
}
