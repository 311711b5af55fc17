/*
 * Checks the employer's tax, registration and statistical numbers by their form and check digits
 * alone. The functions share no state. A registration number is expected to be padded before it is
 * validated, and KshLookupCodes only cuts out the codes, leaving the lookup to its caller.
 */
#include "domain/app/MasterDataChecks.h"

#include <array>

namespace dornave::domain {

namespace {

template <typename Char> std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text) {
    const auto blank = [](Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

TaxNumberFault CheckTaxNumber(std::string_view text) {
    const std::string_view ado = Trimmed(text);
    if (ado.size() != 11)
        return TaxNumberFault::Length;
    constexpr std::array<int, 7> kWeights{9, 7, 3, 1, 9, 7, 3};
    int s = 0;
    // The last three characters count towards the length only. A non-digit among the first eight
    // is reported as a check digit fault.
    for (std::size_t i = 0; i < 8; ++i)
        if (!IsDigit(ado[i]))
            return TaxNumberFault::CheckDigit;
    for (std::size_t i = 0; i < kWeights.size(); ++i)
        s += kWeights[i] * (ado[i] - '0');
    const int d8 = ado[7] - '0';
    // For 1234567 the weighted sum is 144, so the eighth digit must be 10 - 4 = 6. A sum ending in
    // 0 needs its own case, because 10 - 0 is no digit.
    const bool valid = (s % 10 == 0 && d8 == 0) || 10 - s % 10 == d8;
    return valid ? TaxNumberFault::None : TaxNumberFault::CheckDigit;
}

std::optional<std::string> PadRegistrationNumber(std::string_view text) {
    if (text.size() < 3)
        return std::nullopt;
    std::string padded(text);
    // "108" becomes "0000000108". A text longer than ten characters is returned unchanged and then
    // fails the length test of IsValidRegistrationNumber.
    if (padded.size() < 10)
        padded.insert(0, 10 - padded.size(), '0');
    return padded;
}

bool IsValidRegistrationNumber(std::string_view tenDigits) {
    if (tenDigits.size() != 10)
        return false;
    long long value = 0;
    int sum = 0;
    for (std::size_t i = 0; i < tenDigits.size(); ++i) {
        if (!IsDigit(tenDigits[i]))
            return false;
        const int digit = tenDigits[i] - '0';
        // Ten digits can exceed a 32-bit int, hence the long long.
        value = value * 10 + digit;
        if (i < 9)
            sum += int(i + 1) * digit;
    }
    const int ninth = tenDigits[8] - '0';
    const int tenth = tenDigits[9] - '0';
    // "0000000108" just passes: its value is 108, the ninth digit is 0 and the sum is 8 · 1 = 8,
    // the tenth digit. A remainder of 10 counts as 0.
    return value >= 108 && ninth <= 1 && tenth == sum % 11 % 10;
}

KshForm CheckKshForm(std::u16string_view text) {
    const std::u16string_view trimmed = Trimmed(text);
    KshForm form{std::u16string(text)};
    // Only this case changes the text; otherwise it is kept as given, outer blanks included, and
    // just judged without them.
    if (trimmed.size() == 8)
        form.text = std::u16string(trimmed) + std::u16string(kKshZeroTail);
    const std::u16string_view checked = Trimmed(std::u16string_view(form.text));
    if (checked == u"00000000000000000" || checked.size() <= 7)
        form.fault = KshFormFault::ShortOrZeros;
    else if (checked.size() < 17)
        form.fault = KshFormFault::Length;
    return form;
}

std::optional<KshCodes> KshLookupCodes(std::u16string_view ksh) {
    const auto part = [ksh](std::size_t from, std::size_t count) {
        // substr throws when it starts beyond the end, so a short number yields an empty part
        // instead.
        return std::u16string(from < ksh.size() ? ksh.substr(from, count) : std::u16string_view());
    };
    if (part(8, 9) == kKshZeroTail)
        return std::nullopt;
    return KshCodes{part(8, 4), part(12, 3)};
}

} // namespace dornave::domain
