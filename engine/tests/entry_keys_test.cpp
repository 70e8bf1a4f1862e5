// SPDX-License-Identifier: GPL-3.0-or-later
// The entry keys: numbers built as the display shows them; what the sign and clears touch.

#include <gtest/gtest.h>

#include "testing/key_script.h"

namespace marbeto {
namespace {

using testing::KeyScriptTest;

struct Case {
    const char* script;
    const char* display;
    bool marcaCero;
    const char* error = nullptr;  // the error box of the last key, if it fails
};

class EntryKeys : public KeyScriptTest {};

TEST_F(EntryKeys, BuildNumbersAsTheDisplayShowsThem)
{
    const Case cases[] = {
        {"5", "05", false},
        {"0", "0", true},
        {"0|0|0", "0", true},
        {"1|2|3", "0123", false},
        {"1|2|3|Retroceso", "012", false},
        {",|5", "0,5", false},
        {",|0", "0,0", false},
        {"5|,|,|2", "05,,2", false},
        {"5|,|,|2|+", "05,,2", false, "'05,,2' is not a valid floating point value."},
        {"5|C|0", "00", false},
        {"5|CE|0", "00", false},
        {"+|0", "", true},
        {"+|0|=", "", true, "'' is not a valid floating point value."},
        {"+|0|=|Retroceso", "0", true},
        {"5|+|0", "0", false},
        {"5|+|,", "05,", false},
        {"5|+|,|3", "3", false},
        {"5|Retroceso", "0", true},
        {"5|Retroceso|0", "0", true},
        {"5|+/-", "-5", false},
        {"5|+/-|Retroceso", "0", true},
        {",|Retroceso", "0", true},
        {"5|Retroceso|Retroceso", "0", true},
        {"type|Retroceso", "0", true},
        {"+/-", "0", true},
        {",|5|+/-", "-0,5", false},
        {"5|+/-|+/-", "5", false},
        {"5|+|+/-|3", "3", false},
        {"5|+|CE|3|=", "8", false},
        {"5|+|3|C|4|=", "4", false},
        // Retroceso edits first, then fails on the shortened text and keeps MarcaCero.
        {"5|type abc|Retroceso", "ab", false, "'ab' is not a valid floating point value."},
        {"type abc|+/-", "abc", true, "'abc' is not a valid floating point value."},
        // A whole character goes, never half of one.
        {"5|type 5ñ|Retroceso", "5", false},
        {"5|type añ|Retroceso", "a", false, "'a' is not a valid floating point value."},
        // The comma key appends "," whatever the separator in force.
        {"sep .|,|5", "0,5", false},
        {"sep .|,|5|+", "0,5", false, "'0,5' is not a valid floating point value."},
        {"sep .|,|5|sep ,|+", "0,5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        testing::TestSession session;
        SetDecimalSeparator(",");
        testing::RunScript(session, c.script);
        EXPECT_EQ(session.Window().GetDisplayText(), c.display);
        EXPECT_EQ(session.Window().MarcaCero, c.marcaCero);
        EXPECT_EQ(testing::ErrorOf(session), c.error ? c.error : "(none)");
    }
}

TEST_F(EntryKeys, SignAndClearsTouchOnlyWhatTheyOwn)
{
    Run("5|+|3|C");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(session_.Window().Acumulador, 0.0);
    EXPECT_EQ(session_.Window().OperacionPendiente, 1);
    EXPECT_FALSE(session_.Window().NuevaEntrada);

    Run("7|+|+/-");
    EXPECT_EQ(Display(), "-7");
    EXPECT_EQ(session_.Window().Acumulador, 7.0);
    EXPECT_TRUE(session_.Window().NuevaEntrada);
}

}  // namespace
}  // namespace marbeto
