// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding an extended value to double, failing beyond the double range.

#include "numtext/extended.h"

#include "runtime/exceptions.h"

namespace marbeto {

namespace {
// 2^1024 - 2^970 = (2^54 - 1) * 2^970: the midpoint between the largest double and 2^1024,
// where rounding overflows.
constexpr Extended kDoubleOverflowThreshold = MakeExtended(0xFFFFFFFFFFFFFC00, 960);
}  // namespace

double RoundToDouble(Extended value)
{
    // Converting an out-of-range value is undefined, so the magnitude is checked before it.
    if (Abs(value) >= kDoubleOverflowThreshold)
        throw EOverflow();
    return static_cast<double>(value);
}

}  // namespace marbeto
