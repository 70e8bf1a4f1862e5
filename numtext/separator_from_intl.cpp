// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator under WebAssembly: the locale the C library would take, its language's separator from Intl.

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "numtext/decimal_separator.h"

// The decimal separator Intl formats for a BCP 47 language tag, written as UTF-8 into buffer;
// empty when the JavaScript engine does not know the language or the tag is malformed.
EM_JS_DEPS(marbeto_intl, "$UTF8ToString,$stringToUTF8");
EM_JS(void, marbeto_intl_decimal_separator, (const char* tag, char* buffer, int size), {
    let separator = "";
    try {
        const name = UTF8ToString(tag);
        if (Intl.NumberFormat.supportedLocalesOf(name).length > 0) {
            const part = new Intl.NumberFormat(name).formatToParts(1.5).find(p => p.type === "decimal");
            separator = part ? part.value : "";
        }
    } catch (malformed) {
    }
    stringToUTF8(separator, buffer, size);
});

namespace marbeto {
namespace {

// The numbers' locale as the C library resolves it: LC_ALL, then LC_NUMERIC, then LANG, the
// first one set and not empty.
std::string NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

// "es_ES.UTF-8@euro" as the tag "es-ES"; empty for C and POSIX, which have no language.
std::string LanguageTag(const std::string& locale)
{
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX") return {};
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

}  // namespace

std::string SeparatorFromUserSettings()
{
    const std::string tag = LanguageTag(NumericLocaleName());
    if (tag.empty()) return ".";
    char separator[16] = {};
    marbeto_intl_decimal_separator(tag.c_str(), separator, sizeof separator);
    return IsUsableSeparator(separator) ? std::string(separator) : std::string(".");
}

}  // namespace marbeto
