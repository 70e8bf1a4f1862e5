// SPDX-License-Identifier: GPL-3.0-or-later
// Which characters may be the decimal separator, and the UTF-8 helpers.

#include <gtest/gtest.h>

#include <string>

#include "numtext/decimal_separator.h"
#include "numtext/utf8.h"

namespace marbeto {
namespace {

// Sets separators and reads them back, then measures the last character of UTF-8 strings; the
// separator is shared state, and the closing rejected candidate leaves it at ".".
TEST(DecimalSeparator, IsOneCharacterThatNumbersUseForNothingElse)
{
    for (const char* good : {",", ".", "·", "'", "/", "\t"}) {
        SetDecimalSeparator(good);
        EXPECT_EQ(DecimalSeparator(), good);
    }
    // Setting "," first proves that the bad value itself brings back ".", rather than being
    // ignored.
    for (const char* bad : {"", ",,", "ab", "\xC2", "\x80", "0", "5", "9", "+", "-", "E", "e", " "}) {
        SetDecimalSeparator(",");
        SetDecimalSeparator(bad);
        EXPECT_EQ(DecimalSeparator(), ".") << bad;
    }
}

TEST(Utf8, LastCharacterIsWholeOrOneStrayByte)
{
    // Lengths are in bytes: "€" is E2 82 AC, so 3, but cut to E2 82 only the final byte counts, so
    // 1.
    const struct {
        const char* text;
        std::size_t length;
    } cases[] = {
        {"", 0},        {"a", 1},          {"añ", 2},       {"a€", 3},       {"a😀", 4},
        {"a\xC3", 1},   {"a\xB1", 1},      {"\x80\x80\x80\x80", 1},          {"a\xE2\x82", 1},
        {"\xC0\xAF", 1},  // overlong form of "/"
        {"\xED\xA0\x80", 1},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(LastCharLength(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace marbeto
