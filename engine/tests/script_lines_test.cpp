// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tests' own window reads script lines as the console does.

#include <gtest/gtest.h>

#include "testing/key_script.h"

namespace marbeto {
namespace {

TEST(ScriptLines, RefusesAnUnusableSeparatorAndKeepsTheOneInForce)
{
    for (const char* bad : {"sep", "sep ", "sep 5", "sep ..", "sep E"}) {
        SCOPED_TRACE(bad);
        SetDecimalSeparator(",");
        keytest::TestSession session;
        EXPECT_FALSE(session.Apply(bad));
        EXPECT_EQ(DecimalSeparator(), ",");
    }
    SetDecimalSeparator(".");
}

}  // namespace
}  // namespace marbeto
