// SPDX-License-Identifier: GPL-3.0-or-later
// The separator from the locale variables, which characters may be one, the UTF-8 helpers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "numtext/decimal_separator.h"
#include "numtext/utf8.h"

namespace marbeto {
namespace {

// Sets the three locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) saved_.push_back(Get(name));
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
        SetDecimalSeparator(".");
    }
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    static void Locale(std::optional<std::string> all, std::optional<std::string> numeric,
                       std::optional<std::string> lang)
    {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }

private:
    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, FollowsTheVariablesInTheLibrarysOrder)
{
    const char* spanish = "es_ES.UTF-8";
    Locale(spanish, std::nullopt, std::nullopt);
    EXPECT_EQ(SeparatorFromUserSettings(), ",");
    Locale("C", spanish, spanish);
    EXPECT_EQ(SeparatorFromUserSettings(), ".");
    Locale(std::nullopt, spanish, "C");
    EXPECT_EQ(SeparatorFromUserSettings(), ",");
    Locale(std::nullopt, std::nullopt, spanish);
    EXPECT_EQ(SeparatorFromUserSettings(), ",");
    Locale(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(SeparatorFromUserSettings(), ".");
}

TEST_F(LocaleEnvironment, FallsBackToAPointForAnUnknownLocale)
{
    Locale("xx_NOWHERE.UTF-8", std::nullopt, std::nullopt);
    EXPECT_EQ(SeparatorFromUserSettings(), ".");
}

TEST_F(LocaleEnvironment, ReadingTheSettingsAgainPutsTheirSeparatorInForce)
{
    Locale("es_ES.UTF-8", std::nullopt, std::nullopt);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
    Locale("C.UTF-8", std::nullopt, std::nullopt);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST(DecimalSeparator, IsOneCharacterThatNumbersUseForNothingElse)
{
    for (const char* good : {",", ".", "·", "'", "/", "\t"}) {
        SetDecimalSeparator(good);
        EXPECT_EQ(DecimalSeparator(), good);
    }
    for (const char* bad : {"", ",,", "ab", "\xC2", "\x80", "0", "5", "9", "+", "-", "E", "e", " "}) {
        SetDecimalSeparator(",");
        SetDecimalSeparator(bad);
        EXPECT_EQ(DecimalSeparator(), ".") << bad;
    }
}

TEST(Utf8, LastCharacterIsWholeOrOneStrayByte)
{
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
