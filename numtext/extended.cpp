#include "numtext/extended.h"

#include <cmath>

#include "runtime/exceptions.h"

namespace marbeto {

namespace {
// 2^1024 - 2^970: the midpoint between the largest double and 2^1024, where rounding overflows.
constexpr Extended kDoubleOverflowThreshold = 0x1.fffffffffffffp1023L + 0x1p970L;
}  // namespace

double RoundToDouble(Extended value)
{
    // Converting an out-of-range value is undefined, so the magnitude is checked before it.
    if (std::fabs(value) >= kDoubleOverflowThreshold)
        throw EOverflow();
    return static_cast<double>(value);
}

}  // namespace marbeto
