// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up show mode read from the environment.
#include "forms/show_mode.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace marbeto {

// Takes the show mode from MARBETO_SHOW_MODE, falling back to kDefaultShowMode when it is unset,
// empty, negative, out of int's range or not wholly a decimal number.
int StartupShowMode()
{
    const char* text = std::getenv("MARBETO_SHOW_MODE");
    if (!text || !*text)
        return kDefaultShowMode;
    const std::string_view digits(text);
    int mode = kDefaultShowMode;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mode);
    // Parsing stops at the first non-digit without an error, so "3x" is refused only by the end
    // check.
    if (error != std::errc() || end != digits.data() + digits.size() || mode < 0)
        return kDefaultShowMode;
    return mode;
}

}  // namespace marbeto
