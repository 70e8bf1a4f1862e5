// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a fuzz target adds to its replay executable: inputs too large to keep as seed files.

#include <string>
#include <vector>

namespace marbeto::fuzz {

// Megabyte inputs built at run time, replayed after the seed corpus.
std::vector<std::string> LargeInputs();

}  // namespace marbeto::fuzz
