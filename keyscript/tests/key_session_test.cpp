// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of key-script line: what it is taken for and all it changes.

#include <gtest/gtest.h>

#include <string>

#include "keyscript/key_session.h"
#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

using Line = KeySession::Line;

// Pins down what Apply returns and leaves behind, first for single lines and then for short
// scripts. The table gives each line a new session and compares outcome, display, separator, error
// and dialog. The second test keeps one session across several lines, because how long a failure
// lasts only shows in a sequence. Outcomes are compared by name, so a mismatch prints a word.
std::string Name(Line line)
{
    switch (line) {
    case Line::Ignored: return "Ignored";
    case Line::Applied: return "Applied";
    case Line::Unknown: return "Unknown";
    case Line::BadSeparator: return "BadSeparator";
    }
    return "?";
}

// Starting from "12" on the display with "," in force.
TEST(KeySession, TakesEachLineForWhatItIsAndChangesOnlyThat)
{
    const struct {
        const char* line;
        Line outcome;
        const char* display;
        const char* separator;
    } cases[] = {
        {"", Line::Ignored, "12", ","},
        {" \t ", Line::Ignored, "12", ","},
        {"# 7", Line::Ignored, "12", ","},
        {"#", Line::Ignored, "12", ","},
        {"7", Line::Applied, "127", ","},
        {"Pies --> m", Line::Applied, "3,6576", ","},
        {"%", Line::Applied, "12", ","},
        {"type", Line::Applied, "", ","},
        {"type ", Line::Applied, "", ","},
        {"type  x ", Line::Applied, " x ", ","},
        {"type 1.5", Line::Applied, "1.5", ","},
        {"sep .", Line::Applied, "12", "."},
        {"sep \u00B7", Line::Applied, "12", "\u00B7"},
        {" 7", Line::Unknown, "12", ","},
        {"7 ", Line::Unknown, "12", ","},
        {"raiz", Line::Unknown, "12", ","},
        {"typed 5", Line::Unknown, "12", ","},
        {"Type 5", Line::Unknown, "12", ","},
        {"sepx", Line::Unknown, "12", ","},
        {"sep", Line::BadSeparator, "12", ","},
        {"sep ", Line::BadSeparator, "12", ","},
        {"sep  ", Line::BadSeparator, "12", ","},
        {"sep ..", Line::BadSeparator, "12", ","},
        {"sep 5", Line::BadSeparator, "12", ","},
        {"sep E", Line::BadSeparator, "12", ","},
        {"sep -", Line::BadSeparator, "12", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The separator outlives a session, so without this the "sep ." row would change the rows
        // after it.
        SetDecimalSeparator(",");
        KeySession session;
        session.Window().SetDisplayText("12");
        EXPECT_EQ(Name(session.Apply(c.line)), Name(c.outcome));
        EXPECT_EQ(session.Window().GetDisplayText(), c.display);
        EXPECT_EQ(DecimalSeparator(), c.separator);
        EXPECT_FALSE(session.LastError());
        EXPECT_FALSE(session.Window().LastDialog());
    }
    SetDecimalSeparator(".");
}

// The error box and the dialog belong to the line that raised them; a comment keeps them.
TEST(KeySession, KeepsTheFailureOfTheLastAppliedLineOnly)
{
    SetDecimalSeparator(",");
    KeySession session;
    ASSERT_EQ(session.Apply("type x"), Line::Applied);
    // The key has to read "x" as a number and fails, yet the line is still Applied.
    ASSERT_EQ(session.Apply("+"), Line::Applied);
    EXPECT_EQ(session.LastError(), "'x' is not a valid floating point value.");
    EXPECT_EQ(session.Apply("# a note"), Line::Ignored);
    EXPECT_TRUE(session.LastError());
    EXPECT_EQ(session.Apply("type 8"), Line::Applied);
    EXPECT_FALSE(session.LastError());

    KeySession division;
    // Each applied line forgets the dialog before it, so the one found afterwards was raised by
    // "=".
    for (const char* line : {"8", "/", "0", "="}) ASSERT_EQ(division.Apply(line), Line::Applied);
    ASSERT_TRUE(division.Window().LastDialog());
    EXPECT_EQ(division.Window().LastDialog()->text, "No se puede dividir por cero.");
    EXPECT_EQ(division.Apply(""), Line::Ignored);
    EXPECT_TRUE(division.Window().LastDialog());
    // The digit is refused as a separator, but the dialog is already gone: Apply clears it before
    // looking at the command.
    EXPECT_EQ(division.Apply("sep 5"), Line::BadSeparator);
    EXPECT_FALSE(division.Window().LastDialog());
    SetDecimalSeparator(".");
}

}  // namespace
}  // namespace marbeto
