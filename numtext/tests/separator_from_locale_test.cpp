// SPDX-License-Identifier: GPL-3.0-or-later
// The separator from the locale variables, in the C library's order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

// Sets the three locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Saves the values in the order of kNames, since TearDown pairs them by index.
    void SetUp() override
    {
        for (const char* name : kNames) saved_.push_back(Get(name));
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
        // Restoring the variables does not undo what ReadRegionalSettings put in force, so the
        // separator is reset separately.
        SetDecimalSeparator(".");
    }
    // An empty optional removes the variable, whereas an empty string would leave it set to
    // nothing; restoring needs that difference.
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Sets all three each time, so a value from the machine running the tests cannot decide a
    // case.
    static void Locale(std::optional<std::string> all, std::optional<std::string> numeric,
                       std::optional<std::string> lang)
    {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }

private:
    // Copies the text at once, because a later setenv or unsetenv may invalidate the pointer that
    // getenv returns.
    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// LC_ALL beats LC_NUMERIC, which beats LANG. Each case gives the lower variables a different
// answer or none, so a wrong order shows up as the other separator. With none set the result is a
// point.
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

// The second reading must replace the first one's comma, which a value kept from the first call
// would fail.
TEST_F(LocaleEnvironment, ReadingTheSettingsAgainPutsTheirSeparatorInForce)
{
    Locale("es_ES.UTF-8", std::nullopt, std::nullopt);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ",");
    Locale("C.UTF-8", std::nullopt, std::nullopt);
    ReadRegionalSettings();
    EXPECT_EQ(DecimalSeparator(), ".");
}

}  // namespace
}  // namespace marbeto
