// SPDX-License-Identifier: GPL-3.0-or-later
// Failing keys: their error boxes, and that a failure writes nothing; the key table itself.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/keys.h"
#include "testing/key_script.h"
#include "testing/state_steps.h"

namespace marbeto {
namespace {

using keytest::KeyScriptTest;

constexpr double kLargest = std::numeric_limits<double>::max();

// Keys whose first step reads the display value.
const char* const kReadingKeys[] = {
    "+", "-", "*", "/", "1/x", "+/-", "raíz", "MS", "M+", "1/24", "*24", "1/32", "*32", "1/48", "*48",
    "1/72", "*72", "1/144", "*144", "Pies --> m", "m ---> Pies", "Pulgadas --> mm", "mm --> Pulgadas"};

class Faults : public KeyScriptTest {
protected:
    // Display, indicator and the five fields, without the outcome of the last line.
    static keytest::CalculatorState State(const keytest::TestSession& session)
    {
        keytest::CalculatorState state = session.State();
        state.dialog.clear();
        state.error.clear();
        return state;
    }

    // Applies key after setup and expects the error box text and no change at all.
    void ExpectFailsAndChangesNothing(const std::string& setup, const std::string& key, const std::string& error)
    {
        SCOPED_TRACE(setup + " then " + key);
        keytest::TestSession session;
        keytest::RunScript(session, setup);
        const keytest::CalculatorState before = State(session);
        keytest::RunScript(session, key);
        EXPECT_EQ(keytest::ErrorOf(session), error);
        EXPECT_EQ(State(session), before);
    }
};

TEST_F(Faults, ATextBeyondTheDoubleRangeFailsEveryReadingKey)
{
    for (const char* key : kReadingKeys)
        ExpectFailsAndChangesNothing("5|MS|4|+|type 1E400", key, "Floating point overflow.");
    ExpectFailsAndChangesNothing("5|+|type 1E400", "=", "Floating point overflow.");
}

TEST_F(Faults, ATextBeyondTheExtendedRangeIsNotANumber)
{
    for (const char* key : kReadingKeys)
        ExpectFailsAndChangesNothing("5|MS|4|+|type 1E4933", key,
                                     "'1E4933' is not a valid floating point value.");
}

TEST_F(Faults, AMessageQuotesTheTextLiterally)
{
    ExpectFailsAndChangesNothing("type %s%n %1 \"x\"", "+", "'%s%n %1 \"x\"' is not a valid floating point value.");
}

TEST_F(Faults, EditingTheTextCanMakeItReadable)
{
    Run("type 1E400|Retroceso");
    EXPECT_EQ(Display(), "1E40");
    EXPECT_FALSE(Error());
}

TEST_F(Faults, KeysThatReadNoNumberNeverFail)
{
    for (const char* key : {"0", "1", "9", ",", "C", "CE", "MC", "MR"}) {
        SCOPED_TRACE(key);
        keytest::TestSession session;
        keytest::RunScript(session, std::string("type abc|") + key);
        EXPECT_FALSE(session.LastError());
    }
}

// A state in which every field differs from what a failing key would write first: a write made
// before the failing step shows as a change.
keytest::CalculatorState MidCalculation(std::string display, std::int32_t pendingOperation)
{
    return {.display = std::move(display),
            .indicator = "",  // the user emptied the memory box; Memoria still holds 3
            .acumulador = std::bit_cast<std::uint64_t>(7.0),
            .memoria = std::bit_cast<std::uint64_t>(3.0),
            .marcaCero = false,
            .nuevaEntrada = true,
            .op = pendingOperation};
}

TEST_F(Faults, AFailingKeyWritesNothingBeforeItsFailingStep)
{
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {"1E400", "Floating point overflow."},
        {"abc", "'abc' is not a valid floating point value."},
        {"", "'' is not a valid floating point value."},
        // The largest double's 15-digit text rounds up beyond it.
        {"1,79769313486232E308", "Floating point overflow."},
    };
    std::vector<std::string> keys(std::begin(kReadingKeys), std::end(kReadingKeys));
    keys.push_back("=");
    for (const auto& failure : failures)
        for (const std::string& key : keys) {
            SCOPED_TRACE(key + " on \"" + failure.text + "\"");
            // A pending operation other than the key's own.
            const keytest::CalculatorState before = MidCalculation(failure.text, key == "*" ? 1 : 3);
            keytest::TestSession session;
            session.Load(before);
            ASSERT_TRUE(session.Apply(key));
            keytest::CalculatorState expected = before;
            expected.error = failure.error;
            EXPECT_EQ(session.State(), expected);
        }
}

TEST_F(Faults, AResultBeyondTheRangeWritesNothing)
{
    static constexpr const char* kOverflow = "Floating point overflow.";
    static constexpr const char* kDivisionByZero = "Floating point division by zero.";
    const struct {
        const char* display;
        double acumulador;
        std::int32_t op;
        const char* key;
        const char* error = kOverflow;
    } cases[] = {
        {"1E200", 1e200, 3, "="},
        {"1E-200", 1e200, 4, "="},
        {"1E-10", 1e300, 4, "="},
        {"-1E308", 1e308, 2, "="},
        {"1E308", -1e308, 2, "="},
        {"1E308", 1e308, 1, "="},
        {"1E308", 7, 3, "M+"},
        {"1E307", 7, 3, "*24"},
        {"1E307", 7, 3, "*32"},
        {"1E307", 7, 3, "*48"},
        {"1E307", 7, 3, "*72"},
        {"1E307", 7, 3, "*144"},
        {"1,7976931348623157E308", 7, 3, "*32"},
        {"1E307", 7, 3, "Pulgadas --> mm"},
        {"1E308", 7, 3, "Pulgadas --> mm"},
        {"1E308", 7, 3, "m ---> Pies"},
        {"1E-309", 7, 3, "1/x"},
        {"0", 7, 3, "1/x", kDivisionByZero},
        {"-0", 7, 3, "1/x", kDivisionByZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " on " + c.display);
        keytest::CalculatorState before = MidCalculation(c.display, c.op);
        before.acumulador = std::bit_cast<std::uint64_t>(c.acumulador);
        before.memoria = std::bit_cast<std::uint64_t>(1e308);
        keytest::TestSession session;
        session.Load(before);
        keytest::CalculatorState expected = before;
        expected.error = c.error;
        // Pressed again, the key fails again: the first failure left nothing behind.
        for (int press = 1; press <= 2; ++press) {
            ASSERT_TRUE(session.Apply(c.key));
            EXPECT_EQ(session.State(), expected) << "press " << press;
        }
    }
}

// The key's result fits, but the 15-digit text it shows rounds beyond the largest double: the
// text is shown and the error box says so.
TEST_F(Faults, AResultWhoseTextReadsBackBeyondTheRangeIsShownThenFails)
{
    keytest::ExpectSteps({
        {"= clears a new entry",
         {{"5", {.display = "05", .marcaCero = false}},
          {"type 1,7976931348623157E308", {.display = "1,7976931348623157E308"}},
          {"+", {.acumulador = kLargest, .nuevaEntrada = true, .op = 1}},
          {"type 0", {.display = "0"}},
          {"=", {.display = "1,79769313486232E308", .nuevaEntrada = false, .error = "Floating point overflow."}}}},
        {"one more than the largest double",
         {{"type 1,7976931348623157E308", {.display = "1,7976931348623157E308"}},
          {"+", {.acumulador = kLargest, .nuevaEntrada = true, .op = 1}},
          {"1", {.display = "1", .marcaCero = false, .nuevaEntrada = false}},
          {"=", {.display = "1,79769313486232E308", .error = "Floating point overflow."}}}},
    });
}

// A fault leaves nothing in the floating-point unit that changes the next calculation.
TEST_F(Faults, TheNextChainAfterAFaultIsExact)
{
    keytest::ExpectDisplays({{"1/x|C|2|+|3|=", "5"}});
}

TEST(KeyTable, NamesEveryKeyOnceWithItsOwnOperation)
{
    EXPECT_EQ(Keys().size(), 41u);
    for (const Key& key : Keys()) {
        EXPECT_EQ(FindKeyByCaption(key.caption), &key) << key.caption;
        EXPECT_EQ(FindKeyByControl(key.control), &key) << key.control;
        EXPECT_EQ(key.click == nullptr, key.caption == "%") << key.caption;
        for (const Key& other : Keys())
            if (&other != &key) {
                EXPECT_NE(other.click, key.click) << key.caption << " " << other.caption;
            }
    }
}

}  // namespace
}  // namespace marbeto
