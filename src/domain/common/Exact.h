#pragma once

#include "domain/common/Money.h"

#include <compare>
#include <cstdint>

namespace dornave::domain {

// A sum of money in 1/30000 forint. Fillér, thirtieths of a monthly sum and 70 % of any of them
// are whole numbers of this unit, so nothing is rounded before a rule asks for it.
class Exact {
public:
    constexpr Exact() = default;

    static constexpr Exact Forints(std::int64_t forints) { return Exact(forints * kPerForint); }
    static constexpr Exact Fillers(Filler fillers) { return Exact(fillers * (kPerForint / 100)); }
    // forints / 30: the daily share of a monthly sum.
    static constexpr Exact Thirtieth(std::int64_t forints) {
        return Exact(forints * (kPerForint / 30));
    }

    // Every value built above is a multiple of a hundred units, so 70 % of it is exact.
    constexpr Exact Seventy() const { return Exact(units_ / 10 * 7); }
    constexpr Exact Times(std::int64_t n) const { return Exact(units_ * n); }

    // Whole forints, ties to the even forint.
    std::int64_t Rounded() const { return RoundHalfEven(units_, kPerForint); }
    // Two decimals, ties to the even fillér.
    Filler RoundedToFiller() const { return RoundHalfEven(units_, kPerForint / 100); }
    Exact RoundedForints() const { return Forints(Rounded()); }

    constexpr Exact& operator+=(Exact other) {
        units_ += other.units_;
        return *this;
    }
    friend constexpr Exact operator+(Exact a, Exact b) { return a += b; }
    friend constexpr auto operator<=>(Exact a, Exact b) = default;

private:
    static constexpr std::int64_t kPerForint = 30000;
    constexpr explicit Exact(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

} // namespace dornave::domain
