// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Unsigned 128-bit integers as two 64-bit words, for the extended type's arithmetic. Full
// products and quotients use the compiler's unsigned __int128 where it has one; the portable
// path computes them with 64-bit words, on 32-bit processors and, with
// MARBETO_PORTABLE_UINT128, anywhere, so that it is tested where __int128 exists too.

#include <bit>
#include <compare>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(MARBETO_PORTABLE_UINT128)
#define MARBETO_NATIVE_UINT128 1
#endif

namespace marbeto {

struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    // Declared high word first, so that the defaulted ordering is the numeric one.
    friend constexpr bool operator==(Uint128, Uint128) = default;
    friend constexpr std::strong_ordering operator<=>(Uint128, Uint128) = default;
};

// Modulo 2^128, as unsigned arithmetic is.
constexpr Uint128 operator+(Uint128 a, Uint128 b)
{
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low), low};
}

constexpr Uint128 operator-(Uint128 a, Uint128 b) { return {a.high - b.high - (a.low < b.low), a.low - b.low}; }

// Shifts by 0 to 127 bits.
constexpr Uint128 operator<<(Uint128 a, int count)
{
    if (count == 0) return a;
    if (count >= 64) return {a.low << (count - 64), 0};
    return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

constexpr Uint128 operator>>(Uint128 a, int count)
{
    if (count == 0) return a;
    if (count >= 64) return {0, a.high >> (count - 64)};
    return {a.high >> count, (a.low >> count) | (a.high << (64 - count))};
}

constexpr int CountlZero(Uint128 a) { return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low); }

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

namespace portable {

// The four 32-bit partial products, their middle column summed without overflow.
constexpr Uint128 Multiply(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t kHalf = 0xFFFFFFFF;
    const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
    const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kHalf);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kHalf)};
}

// One 32-bit quotient digit of (top * 2^32 + next) / divisor, divisor normalised (top bit set)
// and top below it: estimated from the divisor's high half, corrected at most twice.
constexpr std::uint64_t QuotientDigit(std::uint64_t top, std::uint64_t next, std::uint64_t divisor)
{
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (kBase - 1);
    std::uint64_t digit = top / divisorHigh;
    std::uint64_t rest = top - digit * divisorHigh;
    while (digit >= kBase || digit * divisorLow > ((rest << 32) | next)) {
        --digit;
        rest += divisorHigh;
        if (rest >= kBase) break;
    }
    return digit;
}

// dividend / divisor for a dividend whose high word is below the divisor, so that the quotient
// fits in 64 bits: schoolbook division in 32-bit digits on the normalised operands.
constexpr QuotientRemainder Divide(Uint128 dividend, std::uint64_t divisor)
{
    const int shift = std::countl_zero(divisor);
    const Uint128 n = dividend << shift;
    const std::uint64_t d = divisor << shift;
    const std::uint64_t first = QuotientDigit(n.high, n.low >> 32, d);
    const std::uint64_t middle = ((n.high << 32) | (n.low >> 32)) - first * d;  // below d
    const std::uint64_t second = QuotientDigit(middle, n.low & 0xFFFFFFFF, d);
    const std::uint64_t remainder = ((middle << 32) | (n.low & 0xFFFFFFFF)) - second * d;
    return {(first << 32) | second, remainder >> shift};
}

}  // namespace portable

#ifdef __SIZEOF_INT128__
namespace native {

__extension__ typedef unsigned __int128 Wide;

constexpr Uint128 Multiply(std::uint64_t a, std::uint64_t b)
{
    const Wide product = Wide{a} * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr QuotientRemainder Divide(Uint128 dividend, std::uint64_t divisor)
{
    const Wide n = (Wide{dividend.high} << 64) | dividend.low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
}

}  // namespace native
#endif

// The full 128-bit product.
constexpr Uint128 Multiply(std::uint64_t a, std::uint64_t b)
{
#ifdef MARBETO_NATIVE_UINT128
    return native::Multiply(a, b);
#else
    return portable::Multiply(a, b);
#endif
}

// Quotient and remainder; the dividend's high word must be below the divisor.
constexpr QuotientRemainder Divide(Uint128 dividend, std::uint64_t divisor)
{
#ifdef MARBETO_NATIVE_UINT128
    return native::Divide(dividend, divisor);
#else
    return portable::Divide(dividend, divisor);
#endif
}

}  // namespace marbeto
