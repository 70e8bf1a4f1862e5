// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations, square root, reciprocal and "=": results to the last digit and their dialogs.
#include <gtest/gtest.h>

#include "testing/key_script.h"

namespace marbeto {
namespace {

using keytest::KeyScriptTest;

// Plays chains of keys, separated by "|", on the fixture's window. The first test compares what
// the display shows; the later ones also read the engine's fields and the last dialog, which hold
// what the display cannot tell, such as an operation still pending.
class ArithmeticKeys : public KeyScriptTest {};

TEST_F(ArithmeticKeys, ShowTheResultOfEachChain)
{
    // Some rows follow from the flags. In 2 + 3 = 4 the digit is appended, giving 54, because =
    // clears NuevaEntrada. In 5 + Retroceso = 0 backspace has set MarcaCero and = does not clear
    // it, so the 0 adds nothing to the 5. In + 0 = the 0 key empties the display for the new entry
    // and then adds nothing, so = finds no number to read.
    keytest::ExpectDisplays({
        {"2|+|3|=", "5"},
        {"2|+|3|=|=", "10"},
        {"2|+|3|=|=|=", "20"},
        {"9|-|4|=", "5"},
        {"9|-|4|=|=", "0"},
        {"3|*|4|=", "12"},
        {"3|*|4|=|=", "144"},
        {"8|/|2|=", "4"},
        {"8|/|2|=|=", "1"},
        {"1|/|3|=", "0,333333333333333"},
        {"2|/|3|=", "0,666666666666667"},
        // An operator replaces the pending one; it never computes.
        {"2|+|3|+|4|=", "7"},
        {"2|+|3|*|4|=", "12"},
        {"5|+|=", "10"},
        {"5|-|=", "0"},
        {"5|*|=", "25"},
        {"8|/|=", "1"},
        {"=", "0"},
        {"5|=", "0"},
        {"2|+|3|=|4", "54"},
        {"2|+|3|=|4|=", "59"},
        {"2|+|3|=|+|1|=", "6"},
        {"5|+|Retroceso|=", "5"},
        {"5|+|Retroceso|=|0", "5"},
        {"5|+|Retroceso|=|2", "52"},
        {"4|1/x", "0,25"},
        {"4|1/x|1/x", "4"},
        {"2|+|4|1/x|=", "2"},
        {"2|+|3|=|1/x|=", "5"},
        {"2|raíz", "1,4142135623731"},
        {"9|raíz", "3"},
        {"9|+|raíz|=", "12"},
        {"9|+|raíz|4|=", "13"},
        {"type -0|raíz", "0"},
        {"type 1E-308|1/x", "1E308"},
        {"+|0|=", "", "'' is not a valid floating point value."},
    });
}

// A product or quotient with a 64-bit significand, then rounded to double: these differ in
// the last bit from the correctly rounded double result.
TEST_F(ArithmeticKeys, EqualsRoundsTheExtendedResultToDouble)
{
    Run("type 1,019|*|type 1,141|=");
    // The field is compared, not the display, whose fifteen digits would hide a difference in the
    // last bit.
    EXPECT_EQ(session_.Window().Acumulador, 1.1626789999999998);
    Run("type 17,5|/|type 16,7|=");
    EXPECT_EQ(session_.Window().Acumulador, 1.0479041916167664);
}

TEST_F(ArithmeticKeys, EqualsKeepsTheOperationPendingAndMarksAZeroResult)
{
    Run("9|-|4|=");
    EXPECT_EQ(session_.Window().OperacionPendiente, 2);
    EXPECT_FALSE(session_.Window().MarcaCero);
    // The first = left 5 both in Acumulador and on the display, so this one computes 5 - 5 = 0.
    Run("=");
    EXPECT_TRUE(session_.Window().MarcaCero);
    EXPECT_FALSE(session_.Window().NuevaEntrada);
    Run("0");
    EXPECT_EQ(Display(), "0");
}

TEST_F(ArithmeticKeys, DivisionByZeroAsksForADialogAndShowsTheFirstOperand)
{
    Run("8|/|0|=");
    ASSERT_TRUE(session_.Window().LastDialog());
    EXPECT_EQ(session_.Window().LastDialog()->text, "No se puede dividir por cero.");
    EXPECT_EQ(session_.Window().LastDialog()->type, TMsgDlgType::mtError);
    // The zero divisor ends in the dialog and nothing is thrown, unlike the reciprocal of zero.
    EXPECT_FALSE(Error());
    EXPECT_EQ(Display(), "8");
    EXPECT_EQ(session_.Window().OperacionPendiente, 4);
    // The division is still pending and the display now holds 8, so this computes 8 / 8.
    Run("=");
    EXPECT_EQ(Display(), "1");
}

TEST_F(ArithmeticKeys, NegativeRootAsksForADialogAndKeepsTheText)
{
    Run("9|+/-|raíz");
    ASSERT_TRUE(session_.Window().LastDialog());
    EXPECT_EQ(session_.Window().LastDialog()->text, "No se puede hacer la raíz de un número negativo.");
    EXPECT_EQ(session_.Window().LastDialog()->type, TMsgDlgType::mtError);
    EXPECT_EQ(Display(), "-9");
}

TEST_F(ArithmeticKeys, ReciprocalEndsThePendingOperation)
{
    Run("2|+|4|1/x");
    EXPECT_EQ(session_.Window().OperacionPendiente, 0);
    EXPECT_FALSE(session_.Window().NuevaEntrada);
    // The reciprocal changed only the display to 0,25; the 2 kept by + is still there.
    EXPECT_EQ(session_.Window().Acumulador, 2.0);
}

}  // namespace
}  // namespace marbeto
