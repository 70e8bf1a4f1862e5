// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Just enough UTF-8 to treat the display text character by character.

#include <cstddef>
#include <string_view>

namespace marbeto {

// Length in bytes of the last character of text: a whole well-formed sequence, or one byte
// when the tail is not well-formed. 0 for the empty text.
std::size_t LastCharLength(std::string_view text);

// Length in bytes of the first character of text: a whole well-formed sequence, or one byte
// when the head is not well-formed. 0 for the empty text.
std::size_t FirstCharLength(std::string_view text);

// True when text is exactly one well-formed UTF-8 character.
bool IsSingleChar(std::string_view text);

}  // namespace marbeto
