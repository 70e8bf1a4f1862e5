// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a TestSession from a compact script: protocol lines joined by "|", e.g. "5|+|3|=".

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "testing/test_window.h"
#include "numtext/decimal_separator.h"

namespace marbeto::keytest {

inline void RunScript(TestSession& session, std::string_view script)
{
    std::size_t start = 0;
    while (start <= script.size()) {
        const std::size_t bar = std::min(script.find('|', start), script.size());
        const std::string_view line = script.substr(start, bar - start);
        ASSERT_TRUE(session.Apply(line)) << "line not applied: " << line;
        start = bar + 1;
    }
}

// The error box of the last line, or "(none)".
inline std::string ErrorOf(const TestSession& session) { return session.LastError().value_or("(none)"); }

struct DisplayCase {
    const char* script;
    const char* display;
    const char* error = nullptr;  // the error box of the last line, if it fails
};

// Runs each script on a fresh window and checks the display text and the last error box.
inline void ExpectDisplays(std::initializer_list<DisplayCase> cases)
{
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.script);
        TestSession session;
        RunScript(session, c.script);
        EXPECT_EQ(session.Window().GetDisplayText(), c.display);
        EXPECT_EQ(ErrorOf(session), c.error ? c.error : "(none)");
    }
}

// Every test starts from a fresh window with "," as the decimal separator.
class KeyScriptTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(","); }
    void TearDown() override { SetDecimalSeparator("."); }

    const RecordingWindow& Run(std::string_view script)
    {
        RunScript(session_, script);
        return session_.Window();
    }
    std::string Display() const { return session_.Window().GetDisplayText(); }
    const std::optional<std::string>& Error() const { return session_.LastError(); }

    TestSession session_;
};

}  // namespace marbeto::keytest
