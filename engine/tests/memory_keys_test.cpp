// SPDX-License-Identifier: GPL-3.0-or-later
// The memory keys: store, recall, add and clear, and the indicator.
#include <gtest/gtest.h>

#include "testing/key_script.h"

namespace marbeto {
namespace {

using keytest::KeyScriptTest;

struct MemoryCase {
    const char* script;
    const char* display;
    double memoria;
    const char* indicator;
    // Null means the last key must succeed, and the loop then expects "(none)".
    const char* error = nullptr;
};

class MemoryKeys : public KeyScriptTest {};

TEST_F(MemoryKeys, StoreRecallAddAndClear)
{
    // MR changes neither MarcaCero nor NuevaEntrada, so the digit after it depends on the keys
    // before it. After Retroceso the zero is still marked: 0 leaves the recalled "5" alone, while
    // 2 makes it "52". After 2 and + a new entry is pending: 1 replaces the 5, and 2 + 1 shows 3.
    // With Memoria at 0, MR leaves the display as it is.
    const MemoryCase cases[] = {
        {"MR", "0", 0, ""},
        {"MS", "0", 0, ""},
        {"5|MS", "05", 5, " M"},
        {"5|MS|C|MR", "5", 5, " M"},
        {"5|M+|M+|C|MR", "10", 10, " M"},
        {"5|MS|C|3|M+|MR", "8", 8, " M"},
        {"5|MS|MC", "05", 0, ""},
        {"5|MS|MC|MR", "05", 0, ""},
        // Only the exact text "0" is skipped: zero written otherwise is stored.
        {",|0|MS", "0,0", 0, " M"},
        {",|0|MS|MR", "0,0", 0, " M"},
        {"5|CE|0|MS", "00", 0, " M"},
        {"5|M+|+/-|M+", "-5", 0, " M"},
        {"9|-|9|=|M+", "0", 0, ""},
        {"5|MS|C|2|+|MR|=", "7", 5, " M"},
        {"5|MS|C|2|+|MR|1|=", "3", 5, " M"},
        {"5|MS|C|7|MR|2", "52", 5, " M"},
        {"5|MS|Retroceso|MR|0", "5", 5, " M"},
        {"5|MS|Retroceso|MR|2", "52", 5, " M"},
        {"5|MS|type abc|MS", "abc", 5, " M", "'abc' is not a valid floating point value."},
        {"type abc|M+", "abc", 0, "", "'abc' is not a valid floating point value."},
    };
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.script);
        // Each row gets its own session, so no stored number reaches the next one.
        keytest::TestSession session;
        keytest::RunScript(session, c.script);
        EXPECT_EQ(session.Window().GetDisplayText(), c.display);
        EXPECT_EQ(session.Window().Memoria, c.memoria);
        EXPECT_EQ(session.Window().MemoryIndicator(), c.indicator);
        EXPECT_EQ(keytest::ErrorOf(session), c.error ? c.error : "(none)");
    }
}

TEST_F(MemoryKeys, LeaveTheCalculationFieldsAlone)
{
    // Typing 2 has ended the new entry and unmarked the zero; Memoria then goes to 2, 4 and 0
    // without touching these fields.
    Run("4|+|2|MS|M+|MR|MC");
    EXPECT_EQ(session_.Window().Acumulador, 4.0);
    EXPECT_EQ(session_.Window().OperacionPendiente, 1);
    EXPECT_FALSE(session_.Window().NuevaEntrada);
    EXPECT_FALSE(session_.Window().MarcaCero);
}

}  // namespace
}  // namespace marbeto
