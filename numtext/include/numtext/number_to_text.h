// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a double as the display shows it.

#include <string>

namespace marbeto {

// Writes x in the general format with 15 significant digits and the current decimal
// separator: fixed from 0.0001 to below 1E15 (after rounding), scientific otherwise.
std::string NumberToText(double x);

}  // namespace marbeto
