// SPDX-License-Identifier: GPL-3.0-or-later
// The few pieces of JSON the console writes: strings, escaped, and a double's bits in hex.
#pragma once

#include <string>
#include <string_view>

namespace marbeto::json {

// Appends text as a JSON string; bytes that are not well-formed UTF-8 become U+FFFD.
void AppendString(std::string& out, std::string_view text);

// The 16 lowercase hex digits of x's IEEE 754 bits.
std::string HexBits(double x);

}  // namespace marbeto::json
