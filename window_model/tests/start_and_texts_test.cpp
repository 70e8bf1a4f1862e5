// SPDX-License-Identifier: GPL-3.0-or-later
// The first window state of each show mode, and the boxes' texts.
#include <gtest/gtest.h>

#include "window_model/start.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

TEST(Start, OnlyModesThreeAndSevenChangeTheFirstState)
{
    struct Case {
        int mode;
        TWindowState expected;
    };
    for (const Case& c : {Case{3, TWindowState::wsMaximized}, Case{7, TWindowState::wsMinimized},
                          Case{10, TWindowState::wsNormal}, Case{1, TWindowState::wsNormal},
                          Case{0, TWindowState::wsNormal}, Case{2, TWindowState::wsNormal},
                          Case{6, TWindowState::wsNormal}})
        EXPECT_EQ(StateForShowMode(c.mode), c.expected) << c.mode;
    EXPECT_EQ(kDefaultShowMode, 10);
    EXPECT_EQ(StateForShowMode(kDefaultShowMode), TWindowState::wsNormal);
}

TEST(Texts, CaptionsStayInEnglish)
{
    EXPECT_EQ(DialogCaption(TMsgDlgType::mtWarning), "Warning");
    EXPECT_EQ(DialogCaption(TMsgDlgType::mtError), "Error");
    EXPECT_EQ(DialogCaption(TMsgDlgType::mtInformation), "Information");
    EXPECT_EQ(kApplicationTitle, "Marbeto");
    EXPECT_EQ(kOkCaption, "OK");
}

TEST(Texts, CopiedBoxHasCaptionMessageAndButtonBetweenRules)
{
    EXPECT_EQ(CopiedBoxText("Marbeto", "'abc' is not a valid floating point value.\nsecond line"),
              "---------------------------\n"
              "Marbeto\n"
              "---------------------------\n"
              "'abc' is not a valid floating point value.\nsecond line\n"
              "---------------------------\n"
              "OK\n"
              "---------------------------\n");
}

}  // namespace
}  // namespace marbeto
