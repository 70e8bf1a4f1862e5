// SPDX-License-Identifier: GPL-3.0-or-later
// The separator from the account's regional settings, as Windows keeps them.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

// Sets the account's decimal separator for one test and puts the user's own back afterwards.
class RegionalSettings : public ::testing::Test {
protected:
    void SetUp() override { GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 8); }
    void TearDown() override
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_);
        SetDecimalSeparator(".");
    }
    static void Separator(const wchar_t* separator)
    {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }

private:
    wchar_t saved_[8] = {};
};

TEST_F(RegionalSettings, GivesTheAccountsSeparatorWhenOneCharacterIsUsable)
{
    const struct {
        const wchar_t* set;
        std::string read;
    } cases[] = {
        {L",", ","}, {L".", "."}, {L"\u00B7", "\u00B7"}, {L"'", "'"},
        // Windows takes up to three characters; a number text has room for one.
        {L",,", "."}, {L"a,b", "."}, {L"5", "."}, {L"-", "."}, {L" ", "."},
        // Half of a character is no character, not even once replaced by U+FFFD.
        {L"\xD800", "."},
    };
    for (const auto& c : cases) {
        Separator(c.set);
        EXPECT_EQ(SeparatorFromUserSettings(), c.read) << c.read;
    }
}

TEST_F(RegionalSettings, ReadingTheSettingsAgainPutsTheirSeparatorInForce)
{
    Separator(L",");
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
    Separator(L".");
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

}  // namespace
}  // namespace marbeto
