// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator in force, read from the regional settings.

#include "numtext/decimal_separator.h"

#include "numtext/utf8.h"

namespace marbeto {
namespace {

// Holds the one separator the whole process shares, "." until another is set; a setting that is
// not usable puts "." back.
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
    // Only a one-byte separator is looked up among the taken characters; a longer one passes once
    // it is a single character.
    return separator.size() > 1 || kTaken.find(separator.front()) == std::string_view::npos;
}

void SetDecimalSeparator(std::string_view separator)
{
    Current() = IsUsableSeparator(separator) ? std::string(separator) : std::string(".");
}

void ReadRegionalSettings() { SetDecimalSeparator(SeparatorFromUserSettings()); }

}  // namespace marbeto
