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

void SetDecimalSeparator(std::string_view separator)
{
    Current() = IsSingleChar(separator) ? std::string(separator) : std::string(".");
}

std::string SeparatorFromUserSettings()
{
    // A private locale object: the process-wide locale is neither read nor changed.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return ".";
    std::string radix = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    return IsSingleChar(radix) ? radix : std::string(".");
}

void ReadRegionalSettings() { SetDecimalSeparator(SeparatorFromUserSettings()); }

}  // namespace marbeto
