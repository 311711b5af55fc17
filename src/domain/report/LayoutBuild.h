#pragma once

// Compile-time helpers for the layout tables: every table is checked for gaps and overlaps when it
// is compiled, so a mistyped position or width cannot reach a report file.

#include "domain/report/Layout.h"

#include <array>
#include <cstddef>

namespace dornave::domain::report::build {

inline constexpr std::array<Field, 3> kPrefix{{
    {"ado", 1, 11, Rule::Prefix},
    {"nyilv_szam", 12, 10, Rule::Prefix},
    {"ksh_szam", 22, 17, Rule::Prefix},
}};

inline constexpr int kPrefixLength = 38;

inline constexpr std::array<std::string_view, 3> kCaseKey{"ev", "negyed", "sorszam"};
inline constexpr std::array<std::string_view, 2> kMonthlyKey{"TARGYHO", "FOGL_JELL"};

template <std::size_t A, std::size_t B>
constexpr std::array<Field, A + B> Join(const std::array<Field, A>& a,
                                        const std::array<Field, B>& b) {
    std::array<Field, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = b[i];
    return out;
}

// The same fields with one column replaced by a constant (the deletion codes).
template <std::size_t N>
constexpr std::array<Field, N> WithConstant(std::array<Field, N> fields, std::string_view column,
                                            std::string_view text) {
    for (Field& f : fields) {
        if (f.column == column) {
            f.rule = Rule::Constant;
            f.fill = text;
        }
    }
    return fields;
}

constexpr bool Contiguous(std::span<const Field> fields, int length) {
    int next = 1;
    for (const Field& f : fields) {
        if (f.pos != next || f.width <= 0)
            return false;
        if (f.rule == Rule::Constant && static_cast<int>(f.fill.size()) != f.width)
            return false;
        next += f.width;
    }
    return next == length + 1;
}

} // namespace dornave::domain::report::build
