// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended format computed with integers, for processors whose long double is
// another format. Every operation rounds to nearest, ties to even, at a 64-bit significand,
// with gradual underflow and overflow to infinity, and makes the same NaNs, as the x87 does
// with its exceptions masked: the same bits for the same operands.
//
// Its domain is every 80-bit pattern, each taken as the x87 takes it:
// - zeros, denormals, normals, infinities and NaNs are the IEEE values;
// - pseudo-denormals (exponent field 0, integer bit set) are the normal numbers they equal
//   (exponent field 1): they compare equal to them and compute as them;
// - unnormals, pseudo-zeros, pseudo-infinities and pseudo-NaNs (exponent field not 0, integer
//   bit clear) are invalid operands: every arithmetic operation on them gives the default NaN
//   (sign set, exponent field all ones, significand C000000000000000), even beside a NaN; they
//   compare unordered with everything, are not finite, and become the double default NaN.
// Results are always canonical. Negation and Abs change the sign bit alone, as on the x87.

#include <bit>
#include <compare>
#include <cstdint>

namespace marbeto {

class SoftExtended {
public:
    constexpr SoftExtended() = default;  // +0
    SoftExtended(int value) : SoftExtended(FromInteger(value)) {}
    SoftExtended(long value) : SoftExtended(FromInteger(value)) {}
    SoftExtended(long long value) : SoftExtended(FromInteger(value)) {}
    SoftExtended(float value) : SoftExtended(FromFloat(value)) {}
    SoftExtended(double value) : SoftExtended(FromDouble(value)) {}
    // A long double literal means other bits on other compilers: constants use FromParts.
    SoftExtended(long double) = delete;

    // The encoding: sign and 15-bit biased exponent, then the significand with its integer bit.
    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // significand * 2^exponent, which must be a normal extended value (it is then exact).
    static constexpr SoftExtended FromParts(std::uint64_t significand, int exponent)
    {
        if (significand == 0) return SoftExtended();
        const int shift = std::countl_zero(significand);
        return FromBits(static_cast<std::uint16_t>(kBias + 63 - shift + exponent), significand << shift);
    }

    // The nearest double, ties to even; infinity beyond the double range.
    explicit operator double() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended Sqrt(SoftExtended x);
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return FromBits(static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
    }
    friend constexpr SoftExtended Abs(SoftExtended a)
    {
        return FromBits(static_cast<std::uint16_t>(a.signExponent_ & ~kSignBit), a.significand_);
    }
    friend constexpr bool IsFinite(SoftExtended a)
    {
        const int field = a.signExponent_ & kMaxExponent;
        return field != kMaxExponent && (field == 0 || (a.significand_ >> 63) != 0);
    }

    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // NaNs are unordered; +0 and -0 are equal.
    friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return Compare(a, b); }

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;
    static constexpr std::uint16_t kSignBit = 0x8000;

private:
    static SoftExtended FromInteger(std::int64_t value);
    static SoftExtended FromFloat(float value);
    static SoftExtended FromDouble(double value);
    static std::partial_ordering Compare(SoftExtended a, SoftExtended b);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace marbeto
