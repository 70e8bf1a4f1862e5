// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal separator both conversions use: one character from the user's regional settings.

#include <string>
#include <string_view>

namespace marbeto {

// The separator in force, one UTF-8 character.
const std::string& DecimalSeparator();

// True when separator is one character that no number text uses otherwise: not a digit, a
// sign, the exponent letter or the blank.
bool IsUsableSeparator(std::string_view separator);

// Makes separator the one in force; one that is not usable gives ".".
void SetDecimalSeparator(std::string_view separator);

// The user's separator: on Windows from the account's regional settings, elsewhere as the C
// library resolves LC_ALL, then LC_NUMERIC, then LANG (under WebAssembly, that locale's language
// as Intl formats it; a browser's LANG is its first language);
// "." when the locale is unknown or its separator is not usable.
std::string SeparatorFromUserSettings();

// Reads the user's settings again and puts their separator in force; the window calls this
// when the system reports that regional settings changed.
void ReadRegionalSettings();

}  // namespace marbeto
