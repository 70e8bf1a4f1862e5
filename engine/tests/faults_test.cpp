#include <gtest/gtest.h>

#include <string>

#include "engine/keys.h"
#include "testing/key_script.h"

namespace marbeto {
namespace {

using testing::KeyScriptTest;

// Keys whose first step reads the display value.
const char* const kReadingKeys[] = {
    "+", "-", "*", "/", "1/x", "+/-", "raíz", "MS", "M+", "1/24", "*24", "1/32", "*32", "1/48", "*48",
    "1/72", "*72", "1/144", "*144", "Pies --> m", "m ---> Pies", "Pulgadas --> mm", "mm --> Pulgadas"};

class Faults : public KeyScriptTest {
protected:
    // Display, indicator and the five fields, without the outcome of the last line.
    static testing::CalculatorState State(const testing::TestSession& session)
    {
        testing::CalculatorState state = session.State();
        state.dialog.clear();
        state.error.clear();
        return state;
    }

    // Applies key after setup and expects the error box text and no change at all.
    void ExpectFailsAndChangesNothing(const std::string& setup, const std::string& key, const std::string& error)
    {
        SCOPED_TRACE(setup + " then " + key);
        testing::TestSession session;
        testing::RunScript(session, setup);
        const testing::CalculatorState before = State(session);
        testing::RunScript(session, key);
        EXPECT_EQ(testing::ErrorOf(session), error);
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

TEST_F(Faults, ResultsBeyondTheRangeKeepTheDestination)
{
    ExpectFailsAndChangesNothing("type 1E200|*", "=", "Floating point overflow.");
    ExpectFailsAndChangesNothing("type 1E308|MS", "M+", "Floating point overflow.");
    ExpectFailsAndChangesNothing("type -1E308|-|type 1E308", "=", "Floating point overflow.");
    ExpectFailsAndChangesNothing("type 1E300|/|type 1E-10", "=", "Floating point overflow.");
    ExpectFailsAndChangesNothing("type 1E307", "*144", "Floating point overflow.");
    ExpectFailsAndChangesNothing("3|+|type -0", "1/x", "Floating point division by zero.");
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
        testing::TestSession session;
        testing::RunScript(session, std::string("type abc|") + key);
        EXPECT_FALSE(session.LastError());
    }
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
