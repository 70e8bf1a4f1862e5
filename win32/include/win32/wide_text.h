// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's UTF-8 and Windows' UTF-16, converted only where the window meets the system.

#include <string>
#include <string_view>

namespace marbeto {

// Invalid sequences become U+FFFD; a text too long for the system's counts fails with EOutOfMemory.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace marbeto
