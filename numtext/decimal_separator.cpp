// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator in force, read from the regional settings.

#include "numtext/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include "numtext/utf8.h"

namespace marbeto {
namespace {

std::string& Current()
{
    static std::string separator = ".";
    return separator;
}

}  // namespace

const std::string& DecimalSeparator() { return Current(); }

bool IsUsableSeparator(std::string_view separator)
{
    if (!IsSingleChar(separator)) return false;
    constexpr std::string_view kTaken = "0123456789+-Ee ";
    return separator.size() > 1 || kTaken.find(separator.front()) == std::string_view::npos;
}

void SetDecimalSeparator(std::string_view separator)
{
    Current() = IsUsableSeparator(separator) ? std::string(separator) : std::string(".");
}

std::string SeparatorFromUserSettings()
{
    // A private locale object: the process-wide locale is neither read nor changed.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return ".";
    std::string radix = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    return IsUsableSeparator(radix) ? radix : std::string(".");
}

void ReadRegionalSettings() { SetDecimalSeparator(SeparatorFromUserSettings()); }

}  // namespace marbeto
