// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator computes in the 80-bit extended format (64-bit significand) and rounds once
// to double on store. Where long double is that format it is used directly; everywhere else,
// or with MARBETO_SOFT_EXTENDED, the same format is computed with integers. Code outside this
// header writes only what works on both: the operators, Sqrt, Abs, IsFinite, MakeExtended,
// BitsOf and FromBits. FromBits takes any 80-bit pattern, and both give the x87's answer for
// each (soft_extended.h lists how the x87 takes the non-canonical ones).

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if !defined(MARBETO_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && \
    (defined(__x86_64__) || defined(__i386__))
#define MARBETO_HARDWARE_EXTENDED 1
#else
#include "numtext/soft_extended.h"
#endif

namespace marbeto {

static_assert(std::numeric_limits<double>::is_iec559, "Marbeto needs IEEE 754 doubles");

#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Marbeto's overflow checks need infinities: build without -ffinite-math-only or -ffast-math"
#endif
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "Marbeto needs doubles computed without excess precision (FLT_EVAL_METHOD 0)"
#endif

// The encoding: sign and 15-bit biased exponent, then the significand with its integer bit.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

#ifdef MARBETO_HARDWARE_EXTENDED

using Extended = long double;

inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }

// significand * 2^exponent, exact for a normal value: the same bits on every compiler.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent)
{
    Extended value = static_cast<Extended>(significand);
    const Extended step = static_cast<Extended>(std::uint64_t{1} << 32);
    for (; exponent >= 32; exponent -= 32) value *= step;
    for (; exponent <= -32; exponent += 32) value /= step;
    for (; exponent > 0; --exponent) value *= 2;
    for (; exponent < 0; ++exponent) value /= 2;
    return value;
}

inline ExtendedBits BitsOf(Extended x)
{
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand,
                sizeof bits.signExponent);
    return bits;
}

inline Extended FromBits(ExtendedBits bits)
{
    Extended x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof bits.significand, &bits.signExponent, sizeof bits.signExponent);
    return x;
}

#else

using Extended = SoftExtended;

constexpr Extended MakeExtended(std::uint64_t significand, int exponent)
{
    return SoftExtended::FromParts(significand, exponent);
}

inline ExtendedBits BitsOf(Extended x) { return {x.SignExponent(), x.Significand()}; }
inline Extended FromBits(ExtendedBits bits) { return SoftExtended::FromBits(bits.signExponent, bits.significand); }

#endif

// Rounds to the nearest double (ties to even). Throws EOverflow when the magnitude is at
// least 2^1024 - 2^970, the first value that does not round to a finite double.
double RoundToDouble(Extended value);

}  // namespace marbeto
