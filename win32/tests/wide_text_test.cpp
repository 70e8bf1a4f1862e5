// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and UTF-16 where the window meets the system: letters of two bytes and characters of four
// bytes and two UTF-16 units, both ways, whole.
#include <gtest/gtest.h>

#include <string>

#include "win32/wide_text.h"

namespace marbeto {
namespace {

struct Pair {
    std::string utf8;
    std::wstring utf16;
};

// Each text longer in UTF-8 bytes than in UTF-16 units, but for the plain one.
const Pair kPairs[] = {
    {"0", L"0"},
    {"\xC3\xB1", L"\x00F1"},                                               // ñ
    {"\xC3\xA1\xC3\xB1", L"\x00E1\x00F1"},                                 // áñ
    {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},                                 // U+1F600
    {"'\xC3\xB1\xC3\xA1\xF0\x9F\x98\x80" "12,5'", L"'\x00F1\x00E1\xD83D\xDE00" L"12,5'"},
    {"VERSI\xC3\x93N BETA", L"VERSI\x00D3N BETA"},
};

TEST(WideText, WidensAndNarrowsEveryCharacterWhole)
{
    for (const Pair& pair : kPairs) {
        EXPECT_EQ(Widen(pair.utf8), pair.utf16) << pair.utf8;
        EXPECT_EQ(Narrow(pair.utf16), pair.utf8) << pair.utf8;
    }
    EXPECT_EQ(Widen(""), L"");
    EXPECT_EQ(Narrow(L""), "");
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
}

}  // namespace
}  // namespace marbeto
