// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up show mode read from the environment, and the first window state it gives.
#include "forms/show_mode.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace marbeto {

TWindowState WindowStateForShowMode(int showMode)
{
    switch (showMode) {
    case 3:
        return TWindowState::wsMaximized;
    case 7:
        return TWindowState::wsMinimized;
    default:
        return TWindowState::wsNormal;
    }
}

int StartupShowMode()
{
    const char* text = std::getenv("MARBETO_SHOW_MODE");
    if (!text || !*text)
        return 10;
    const std::string_view digits(text);
    int mode = 10;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mode);
    if (error != std::errc() || end != digits.data() + digits.size() || mode < 0)
        return 10;
    return mode;
}

}  // namespace marbeto
