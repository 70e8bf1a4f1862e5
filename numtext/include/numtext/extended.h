#pragma once
// The calculator computes in the x87 extended format and rounds once to double on store.

#include <limits>

namespace marbeto {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Marbeto needs long double to be the x87 extended format (64-bit significand)");
static_assert(std::numeric_limits<double>::is_iec559, "Marbeto needs IEEE 754 doubles");

#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Marbeto's overflow checks need infinities: build without -ffinite-math-only or -ffast-math"
#endif

// Rounds to the nearest double (ties to even). Throws EOverflow when the magnitude is at
// least 2^1024 - 2^970, the first value that does not round to a finite double.
double RoundToDouble(Extended value);

}  // namespace marbeto
