// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the display text as a number.

#include <string_view>

namespace marbeto {

// Reads text as a number with the current decimal separator: blanks, a sign, digits, the
// separator and fraction digits, an exponent, blanks. The value is formed in extended
// precision and rounded once to double.
// Throws EConvertError for a text that is not a number (or overflows the extended range),
// EOverflow for a value beyond the double range.
double TextToNumber(std::string_view text);

}  // namespace marbeto
