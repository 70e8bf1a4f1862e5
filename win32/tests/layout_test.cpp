// SPDX-License-Identifier: GPL-3.0-or-later
// The designed places at other densities: rounding, the controls' extent, the frame on the screen.
#include <gtest/gtest.h>

#include "win32/layout.h"

namespace marbeto {
namespace {

TEST(Layout, ScalesPixelsRoundingHalfAwayFromZero)
{
    struct Case {
        int pixels, dpi, expected;
    };
    for (const Case& c : {Case{8, 96, 8}, Case{8, 120, 10}, Case{33, 120, 41}, Case{49, 144, 74},
                          Case{337, 192, 674}, Case{-3, 144, -5}, Case{0, 288, 0}, Case{1, 72, 1}})
        EXPECT_EQ(ScaleToDpi(c.pixels, c.dpi), c.expected) << c.pixels << " px at " << c.dpi << " dpi";
}

TEST(Layout, ControlsExtentIsTheFarthestEdgesAtTheDensity)
{
    const Extent designed = ControlsExtent(Controls(), 96);
    EXPECT_EQ(designed.width, 345);
    EXPECT_EQ(designed.height, 353);
    const Extent doubled = ControlsExtent(Controls(), 192);
    EXPECT_EQ(doubled.width, 690);
    EXPECT_EQ(doubled.height, 706);
}

TEST(Layout, WindowStandsAtItsDesignedPlaceOrIsMovedOntoTheWorkArea)
{
    struct Case {
        Bounds area;
        int dpi;
        Bounds expected;
    };
    for (const Case& c : {
             Case{{0, 0, 1024, 728}, 96, {251, 148, 364, 418}},
             // Twice as dense: twice the size, pushed up to end at the work area's bottom.
             Case{{0, 0, 1920, 1040}, 192, {502, 204, 728, 836}},
             // A work area smaller than the window: its top left corner.
             Case{{0, 40, 300, 300}, 96, {0, 40, 364, 418}},
             // A screen to the right of the first one.
             Case{{1920, 0, 1280, 1024}, 96, {1920, 148, 364, 418}},
         }) {
        const Bounds got = WindowBoundsIn(c.area, c.dpi);
        EXPECT_EQ(got.left, c.expected.left) << c.dpi;
        EXPECT_EQ(got.top, c.expected.top) << c.dpi;
        EXPECT_EQ(got.width, c.expected.width) << c.dpi;
        EXPECT_EQ(got.height, c.expected.height) << c.dpi;
    }
}

}  // namespace
}  // namespace marbeto
