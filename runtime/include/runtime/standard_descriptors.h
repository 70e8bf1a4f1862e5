// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Descriptors 0 to 2 must be open before anything else runs: a closed one would be taken by
// the next file or connection the program opens, and a stray write would land there.

#include <array>

namespace marbeto {

// Opens the null device on each of descriptors 0, 1 and 2 that is closed. Returns which were closed.
std::array<bool, 3> OpenStandardDescriptors();

}  // namespace marbeto
