// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog's layout with known font measures, a short message and ones too long for the screen.
#include <gtest/gtest.h>

#include "bounds_printer.h"
#include "window_model/message_layout.h"

namespace marbeto {
namespace {

// A message of `length` pixels of text in 13-pixel lines, whose longest word is `word` pixels:
// wrapped within a width, as many lines as fill it, and as wide as its longest word at least.
MessageMeasures Measures(int length, int word, Bounds area = {0, 0, 1024, 768}, int okCaption = 15)
{
    MessageMeasures m{5.75, 13, 32, okCaption, 17, area, {3, 26, 3, 3}, nullptr};
    m.wrappedSize = [length, word](int width) {
        const int line = std::max(width, word);
        return Extent{std::max(std::min(length, width), word), 13 * ((length + line - 1) / line)};
    };
    return m;
}

// With w = 5.75 and h = 13: 2w rounds to 12, 2.5w to 14, 12.5w to 72, 1.75h to 23, 1.25h to 16;
// the message starts at 12 + 32 + 14 = 58.
TEST(MessageLayout, ShortMessageBesideTheIconWithOkCentredBelow)
{
    const MessageLayout got = LayOutMessage(Measures(150, 40));
    EXPECT_EQ(got.icon, (Bounds{12, 13, 32, 32}));
    EXPECT_EQ(got.message, (Bounds{58, 13, 150, 13}));
    EXPECT_EQ(got.text, (Extent{150, 13}));
    EXPECT_FALSE(got.scrolls);
    // Below the taller icon: 13 + 32 + 16.
    EXPECT_EQ(got.ok, (Bounds{74, 61, 72, 23}));
    EXPECT_EQ(got.client, (Extent{220, 97}));
    EXPECT_EQ(got.frame, (Bounds{399, 321, 226, 126}));
}

TEST(MessageLayout, OkWiderThanItsLeastWidthWhenItsCaptionNeedsIt)
{
    const MessageLayout got = LayOutMessage(Measures(40, 40, {0, 0, 1024, 768}, 100));
    EXPECT_EQ(got.ok, (Bounds{12, 61, 108, 23}));
    EXPECT_EQ(got.client, (Extent{132, 97}));
}

TEST(MessageLayout, WrapsAtHalfTheWorkAreaAndGrowsInHeight)
{
    const MessageLayout got = LayOutMessage(Measures(1500, 40));
    EXPECT_EQ(got.message, (Bounds{58, 13, 512, 39}));
    EXPECT_FALSE(got.scrolls);
    EXPECT_EQ(got.client, (Extent{582, 104}));
}

void ExpectWithin(const Bounds& inner, const Bounds& area)
{
    EXPECT_GE(inner.left, area.left);
    EXPECT_GE(inner.top, area.top);
    EXPECT_LE(inner.left + inner.width, area.left + area.width);
    EXPECT_LE(inner.top + inner.height, area.top + area.height);
}

TEST(MessageLayout, WordWiderThanTheLimitScrollsSideways)
{
    const MessageLayout got = LayOutMessage(Measures(2000, 700));
    EXPECT_TRUE(got.scrolls);
    EXPECT_EQ(got.text, (Extent{700, 39}));
    // Half the area wide, and room below the text for the horizontal bar.
    EXPECT_EQ(got.message, (Bounds{58, 13, 512, 56}));
    EXPECT_EQ(got.ok, (Bounds{255, 85, 72, 23}));
    EXPECT_EQ(got.frame, (Bounds{218, 309, 588, 150}));
    ExpectWithin(got.frame, {0, 0, 1024, 768});
}

TEST(MessageLayout, MessageTallerThanTheLimitScrollsRewrappedBesideTheBar)
{
    const MessageLayout got = LayOutMessage(Measures(100000, 40));
    EXPECT_TRUE(got.scrolls);
    // Wrapped again within 512 - 17: 203 lines.
    EXPECT_EQ(got.text, (Extent{495, 2639}));
    // Three fifths of 768 high.
    EXPECT_EQ(got.message, (Bounds{58, 13, 512, 460}));
    EXPECT_EQ(got.ok, (Bounds{255, 489, 72, 23}));
    EXPECT_EQ(got.frame, (Bounds{218, 107, 588, 554}));
    ExpectWithin(got.frame, {0, 0, 1024, 768});
}

TEST(MessageLayout, OnAnAreaOffTheOriginTheFrameIsCentredThere)
{
    const MessageLayout got = LayOutMessage(Measures(100000, 40, {1920, 40, 1280, 1000}));
    EXPECT_EQ(got.message, (Bounds{58, 13, 640, 600}));
    EXPECT_EQ(got.frame, (Bounds{1920 + 282, 40 + 153, 716, 694}));
    ExpectWithin(got.frame, {1920, 40, 1280, 1000});
}

TEST(MessageLayout, DialogLargerThanATinyAreaKeepsItsCaptionOnIt)
{
    const MessageLayout got = LayOutMessage(Measures(100000, 40, {0, 0, 200, 150}));
    EXPECT_TRUE(got.scrolls);
    EXPECT_EQ(got.message, (Bounds{58, 13, 100, 90}));
    EXPECT_EQ(got.frame, (Bounds{12, 0, 176, 184}));
}

}  // namespace
}  // namespace marbeto
