// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and Windows' UTF-16: letters of two bytes and characters of four bytes and two UTF-16
// units, both ways, whole; what becomes of what is not well-formed, replaced or refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/wide_text.h"

namespace marbeto {
namespace {

struct Pair {
    std::string utf8;
    std::wstring utf16;
};

// Each text longer in UTF-8 bytes than in UTF-16 units, but for the plain ones.
const Pair kPairs[] = {
    {"", L""},
    {"0", L"0"},
    {"Pulgadas --> mm", L"Pulgadas --> mm"},
    {"\xC3\xB1", L"\x00F1"},                                               // ñ
    {"ra\xC3\xADz \xC3\xB3", L"ra\x00EDz \x00F3"},                         // raíz ó
    {"\xC3\xA1\xC3\xB1", L"\x00E1\x00F1"},                                 // áñ
    {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},                                 // U+1F600
    {"'\xC3\xB1\xC3\xA1\xF0\x9F\x98\x80" "12,5'", L"'\x00F1\x00E1\xD83D\xDE00" L"12,5'"},
    {"VERSI\xC3\x93N BETA", L"VERSI\x00D3N BETA"},                         // Ó
};

TEST(WideText, WidensAndNarrowsEveryCharacterWhole)
{
    for (const Pair& pair : kPairs) {
        EXPECT_EQ(Widen(pair.utf8), pair.utf16) << pair.utf8;
        EXPECT_EQ(Narrow(pair.utf16), pair.utf8) << pair.utf8;
        EXPECT_EQ(NarrowWhole(pair.utf16), std::optional(pair.utf8)) << pair.utf8;
    }
}

TEST(WideText, LongTextOfManyByteCharactersComesBackWhole)
{
    std::string utf8;
    std::wstring utf16;
    for (int i = 0; i < 1000; ++i) {
        utf8 += "\xC3\xB1\xF0\x9F\x98\x80";
        utf16 += L"\x00F1\xD83D\xDE00";
    }
    // Sizes first, so that a failure says how much was lost rather than printing it all.
    const std::string narrowed = Narrow(utf16);
    const std::wstring widened = Widen(utf8);
    EXPECT_EQ(narrowed.size(), utf8.size());
    EXPECT_TRUE(narrowed == utf8);
    EXPECT_EQ(widened.size(), utf16.size());
    EXPECT_TRUE(widened == utf16);
    EXPECT_TRUE(Widen(Narrow(utf16)) == utf16);
    EXPECT_TRUE(Narrow(Widen(utf8)) == utf8);
}

// A byte that cannot start or continue a character, or a character cut short at the end, is one
// U+FFFD; what follows it is read again from its own first byte.
TEST(WideText, InvalidUtf8BecomesReplacementCharacters)
{
    const Pair cases[] = {
        {"\xFF", L"\xFFFD"},
        {"a\x80" "b", L"a\xFFFD" L"b"},
        {"\xC3", L"\xFFFD"},
        {"\xC3" "a", L"\xFFFD" L"a"},
        {"1\xF0\x9F\x98", L"1\xFFFD"},
    };
    for (const Pair& c : cases)
        EXPECT_EQ(Widen(c.utf8), c.utf16) << c.utf8;
}

// A lone surrogate, high or low, or a pair in the wrong order: each unit U+FFFD, or refused whole.
TEST(WideText, LoneSurrogatesAreReplacedOrRefused)
{
    const Pair cases[] = {
        {"\xEF\xBF\xBD", L"\xD800"},
        {"a\xEF\xBF\xBD", L"a\xDC00"},
        {"\xEF\xBF\xBD" "1", L"\xD83D" L"1"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", L"\xDE00\xD83D"},
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(NarrowWhole(c.utf16), std::nullopt) << c.utf8;
    }
}

}  // namespace
}  // namespace marbeto
