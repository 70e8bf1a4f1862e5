// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our UTF-8 and Windows' UTF-16, through the system's own conversions (Windows only).

#include <optional>
#include <string>
#include <string_view>

namespace marbeto {

// Invalid UTF-8 becomes U+FFFD, and so does a lone surrogate in UTF-16, as the system converts: a
// window's text or an argument is read whatever it holds. A text too long for the system's counts
// fails with EOutOfMemory.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// Nothing where the text holds a lone surrogate: for a setting taken whole or not at all.
std::optional<std::string> NarrowWhole(std::wstring_view text);

}  // namespace marbeto
