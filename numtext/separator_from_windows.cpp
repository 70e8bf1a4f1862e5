// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator on Windows: the regional settings of the user's account.

#include <windows.h>

#include "numtext/decimal_separator.h"
#include "runtime/wide_text.h"

namespace marbeto {

std::string SeparatorFromUserSettings()
{
    // Windows allows up to three characters and their terminating zero.
    wchar_t wide[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8);
    if (length <= 1) return ".";
    // A lone surrogate would pass as one character once replaced: the separator is taken whole or not at all.
    const std::optional<std::string> separator = NarrowWhole({wide, static_cast<std::size_t>(length - 1)});
    return separator && IsUsableSeparator(*separator) ? *separator : std::string(".");
}

}  // namespace marbeto
