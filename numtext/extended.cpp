#include "numtext/extended.h"

#include <cmath>

#include "runtime/exceptions.h"

namespace marbeto {

double RoundToDouble(Extended value)
{
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded))
        throw EOverflow();
    return rounded;
}

}  // namespace marbeto
