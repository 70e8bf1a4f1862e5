// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator on POSIX systems: the C library's locale, from its variables.

#include <langinfo.h>
#include <locale.h>

#include "numtext/decimal_separator.h"

namespace marbeto {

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

}  // namespace marbeto
