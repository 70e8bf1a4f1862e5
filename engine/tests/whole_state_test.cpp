// SPDX-License-Identifier: GPL-3.0-or-later
// Each key of each script names every field it changes; any other field must stay as it was.

#include <gtest/gtest.h>

#include "testing/key_script.h"
#include "testing/state_steps.h"

namespace marbeto {
namespace {

using keytest::ExpectSteps;

// A fresh session in each script, with "," as the separator.
class WholeState : public keytest::KeyScriptTest {};

// Steps build on each other: a field named once keeps that value until a later step names it
// again, and {} is a key that must change nothing. The dialog and the error belong to a single
// key, so the Retroceso after a failed = names neither.
TEST_F(WholeState, EntryAndArithmeticKeys)
{
    // The = key adds the display to Acumulador and leaves NuevaEntrada false: 12 + 3 gives 15, a
    // second = gives 15 + 15 = 30, and 4 is then appended as "304". C zeroes Acumulador but keeps
    // the pending operation, so 4 and = show 0 + 4. After 1/x the operation is 0, and = just
    // brings back Acumulador, 2; a division by zero likewise shows the untouched 8. A type line
    // changes the display alone, which is why NuevaEntrada is still true when = meets "-0".
    ExpectSteps({
        {"the walk-through",
         {{"1", {.display = "01", .marcaCero = false}},
          {"2", {.display = "012"}},
          {"+", {.acumulador = 12, .nuevaEntrada = true, .op = 1}},
          {"3", {.display = "3", .nuevaEntrada = false}},
          {"=", {.display = "15", .acumulador = 15}},
          {"=", {.display = "30", .acumulador = 30}},
          {"4", {.display = "304"}}}},
        {"an operator, then 0 on the marked zero, empties the display",
         {{"+", {.nuevaEntrada = true, .op = 1}},
          {"0", {.display = "", .nuevaEntrada = false}},
          {"=", {.error = "'' is not a valid floating point value."}},
          {"Retroceso", {.display = "0"}},
          {"0", {}}}},
        {"the sign key leaves a new entry pending",
         {{"5", {.display = "05", .marcaCero = false}},
          {"+", {.acumulador = 5, .nuevaEntrada = true, .op = 1}},
          {"+/-", {.display = "-5"}},
          {"3", {.display = "3", .nuevaEntrada = false}},
          {"C", {.display = "0", .acumulador = 0}},
          {"4", {.display = "04"}},
          {"=", {.display = "4", .acumulador = 4}}}},
        {"1/x ends a new entry and the pending operation",
         {{"2", {.display = "02", .marcaCero = false}},
          {"+", {.acumulador = 2, .nuevaEntrada = true, .op = 1}},
          {"1/x", {.display = "0,5", .nuevaEntrada = false, .op = 0}},
          {"=", {.display = "2"}}}},
        {"a zero result marks the zero; the operation stays pending",
         {{"9", {.display = "09", .marcaCero = false}},
          {"-", {.acumulador = 9, .nuevaEntrada = true, .op = 2}},
          {"9", {.display = "9", .nuevaEntrada = false}},
          {"=", {.display = "0", .acumulador = 0, .marcaCero = true}},
          {"0", {}}}},
        {"division by zero of either sign asks for a dialog",
         {{"8", {.display = "08", .marcaCero = false}},
          {"/", {.acumulador = 8, .nuevaEntrada = true, .op = 4}},
          {"type -0", {.display = "-0"}},
          {"=", {.display = "8", .nuevaEntrada = false, .dialog = "No se puede dividir por cero."}},
          {"type 0", {.display = "0"}},
          {"=", {.display = "8", .dialog = "No se puede dividir por cero."}}}},
        {"a negative root asks for a dialog and changes nothing",
         {{"type -9", {.display = "-9"}},
          {"raíz", {.dialog = "No se puede hacer la raíz de un número negativo."}},
          {"type 2", {.display = "2"}},
          {"raíz", {.display = "1,4142135623731"}}}},
        {"backspace marks a zero but never unmarks one",
         {{"type 12", {.display = "12"}},
          {"Retroceso", {.display = "1"}},
          {"5", {.display = "15", .marcaCero = false}},
          {"Retroceso", {.display = "1"}},
          {"Retroceso", {.display = "0", .marcaCero = true}}}},
        {"% has no operation",
         {{"5", {.display = "05", .marcaCero = false}},
          {"*", {.acumulador = 5, .nuevaEntrada = true, .op = 3}},
          {"%", {}}}},
    });
}

// The sum is formed with a 64-bit significand and then rounded to double: a double sum would
// land one bit away in each of these.
TEST_F(WholeState, SumsAndDifferencesRoundTwice)
{
    // Doubles near 300 lie 2^-44 apart, and 3,6949E-13 is just over 6.5 of those steps. Rounded
    // once, the sum would move 7 steps; the 64-bit significand first rounds it to exactly 6.5, and
    // the tie then goes to the even neighbour, 6 steps away, hence the final 6 in the hexadecimal
    // value and the final a in the difference. The display shows 15 digits, so it reads "300" in
    // both cases, and the - key, which reads that text, sets Acumulador back to exactly 300.
    ExpectSteps({
        {"=",
         {{"type 300", {.display = "300"}},
          {"+", {.acumulador = 300, .nuevaEntrada = true, .op = 1}},
          {"type 3,6949E-13", {.display = "3,6949E-13"}},
          {"=", {.display = "300", .acumulador = 0x1.2c00000000006p+8, .nuevaEntrada = false}},
          {"-", {.acumulador = 300, .nuevaEntrada = true, .op = 2}},
          {"type 3,6949E-13", {.display = "3,6949E-13"}},
          {"=", {.display = "300", .acumulador = 0x1.2bffffffffffap+8, .nuevaEntrada = false}}}},
        {"M+",
         {{"type 300", {.display = "300"}},
          {"MS", {.indicator = " M", .memoria = 300}},
          {"type 3,6949E-13", {.display = "3,6949E-13"}},
          {"M+", {.memoria = 0x1.2c00000000006p+8}}}},
    });
}

// MS and M+ skip a display of "0", so after C the stored 5 survives both, and MR followed by M+
// makes it 10. Once MC has cleared the memory, MR leaves "5" on the display.
TEST_F(WholeState, MemoryScaleAndUnitKeys)
{
    // Each scale or unit key reads the text the previous one showed, so the pairs must return to
    // 49 through 15 digits: 49 / 72 shows 0,680555555555556 and *72 gives 49 again. Acumulador
    // stays 49 with the addition and the new entry pending throughout. 1E307 * 144 exceeds the
    // double range and leaves the display alone, so 1/144 still divides 1E307.
    ExpectSteps({
        {"memory",
         {{"5", {.display = "05", .marcaCero = false}},
          {"MS", {.indicator = " M", .memoria = 5}},
          {"C", {.display = "0", .acumulador = 0}},
          {"MS", {}},
          {"M+", {}},
          {"MR", {.display = "5"}},
          {"M+", {.memoria = 10}},
          {"MC", {.indicator = "", .memoria = 0}},
          {"MR", {}}}},
        {"scale and unit keys only show",
         {{"4", {.display = "04", .marcaCero = false}},
          {"9", {.display = "049"}},
          {"+", {.acumulador = 49, .nuevaEntrada = true, .op = 1}},
          {"1/72", {.display = "0,680555555555556"}},
          {"*72", {.display = "49"}},
          {"Pies --> m", {.display = "14,9352"}},
          {"m ---> Pies", {.display = "49"}},
          {"Pulgadas --> mm", {.display = "1244,6"}},
          {"mm --> Pulgadas", {.display = "49"}},
          {"type 1E307", {.display = "1E307"}},
          {"*144", {.error = "Floating point overflow."}},
          {"1/144", {.display = "6,94444444444444E304"}}}},
    });
}

}  // namespace
}  // namespace marbeto
