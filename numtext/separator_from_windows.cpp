// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator on Windows: the regional settings of the user's account.

#include <windows.h>

#include "numtext/decimal_separator.h"

namespace marbeto {

std::string SeparatorFromUserSettings()
{
    // Windows allows up to three characters and their terminating zero.
    wchar_t wide[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8);
    if (length <= 1) return ".";
    char utf8[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length - 1, utf8,
                                          sizeof utf8, nullptr, nullptr);
    if (bytes <= 0) return ".";
    std::string separator(utf8, static_cast<std::size_t>(bytes));
    return IsUsableSeparator(separator) ? separator : std::string(".");
}

}  // namespace marbeto
