// SPDX-License-Identifier: GPL-3.0-or-later
// The designed places at other densities, the controls' extent, and the frame on the work area.
#include <gtest/gtest.h>

#include "bounds_printer.h"
#include "window_model/density.h"
#include "window_model/placement.h"

namespace marbeto {
namespace {

// Checks the arithmetic of scaling and of fitting a frame with worked numbers, from single pixels
// up to the main window's frame. The Density tests cover ScaleToDensity, ScaleBounds and the
// extent of the real control table. The Placement tests then try FrameOnWorkArea on each axis and
// finish with MainFrameOn, which joins scaling and fitting.
TEST(Density, ScalesPixelsRoundingHalfAwayFromZero)
{
    struct Case {
        int pixels, dpi, expected;
    };
    // The halves are what tell the rounding apart: 49 at 144 is 73.5 and goes up to 74, while -3
    // at 144 is -4.5 and goes down to -5.
    for (const Case& c : {Case{8, 96, 8}, Case{8, 120, 10}, Case{33, 120, 41}, Case{49, 144, 74},
                          Case{337, 192, 674}, Case{-3, 144, -5}, Case{0, 288, 0}, Case{1, 72, 1}})
        EXPECT_EQ(ScaleToDensity(c.pixels, c.dpi), c.expected) << c.pixels << " px at " << c.dpi << " dpi";
    // 121 and 209 come to 181.5 and 313.5, so both sizes round up.
    EXPECT_EQ(ScaleBounds({8, 88, 121, 209}, 144), (Bounds{12, 132, 182, 314}));
}

TEST(Density, ControlsExtentIsTheFarthestEdgesAtTheDensity)
{
    // These totals come from the control table, so moving or resizing the control at the far right
    // or bottom edge changes them.
    EXPECT_EQ(ControlsExtent(Controls(), 96), (Extent{345, 353}));
    EXPECT_EQ(ControlsExtent(Controls(), 192), (Extent{690, 706}));
}

TEST(Placement, FrameIsKeptMovedInOrShrunkToTheWorkArea)
{
    struct Case {
        const char* what;
        Bounds frame, area, expected;
    };
    // An axis cut to the area's size leaves the frame one place on it: in an area 300 high the top
    // goes from 148 to 0, while the left stays at 251.
    for (const Case& c : {
             Case{"a big area keeps it", {251, 148, 364, 418}, {0, 0, 1024, 728}, {251, 148, 364, 418}},
             Case{"an area of its own size keeps it", {251, 148, 364, 418}, {251, 148, 364, 418},
                  {251, 148, 364, 418}},
             Case{"too far right: pushed left", {251, 148, 364, 418}, {0, 0, 500, 800}, {136, 148, 364, 418}},
             Case{"a panel above: pushed down", {251, 148, 364, 418}, {0, 200, 1024, 568}, {251, 200, 364, 418}},
             Case{"lower only: shrunk high, kept wide", {251, 148, 364, 418}, {0, 0, 1024, 300},
                  {251, 0, 364, 300}},
             Case{"too low: pushed up", {502, 296, 728, 836}, {0, 0, 1920, 1040}, {502, 204, 728, 836}},
             Case{"too far left: pushed right", {-40, 10, 364, 418}, {0, 0, 800, 600}, {0, 10, 364, 418}},
             Case{"a 300 by 300 area: moved in and shrunk", {251, 148, 364, 418}, {0, 0, 300, 300},
                  {0, 0, 300, 300}},
             Case{"narrower only: shrunk wide, kept high", {251, 148, 364, 418}, {0, 0, 300, 768},
                  {0, 148, 300, 418}},
             Case{"an area off the origin", {251, 148, 364, 418}, {1920, 40, 1280, 1024}, {1920, 148, 364, 418}},
             Case{"a small area off the origin", {251, 148, 364, 418}, {-300, 40, 300, 300}, {-300, 40, 300, 300}},
         })
        EXPECT_EQ(FrameOnWorkArea(c.frame, c.area), c.expected) << c.what;
}

TEST(Placement, MainFrameIsTheDesignedOneAtTheDensity)
{
    EXPECT_EQ(MainFrameOn({0, 0, 1024, 728}, 96), (Bounds{251, 148, 364, 418}));
    // Doubled, the frame would start at 296 and end at 1132, past 1040, so its top moves up to
    // 1040 - 836 = 204.
    EXPECT_EQ(MainFrameOn({0, 0, 1920, 1040}, 192), (Bounds{502, 204, 728, 836}));
    EXPECT_EQ(MainFrameOn({0, 40, 300, 300}, 96), (Bounds{0, 40, 300, 300}));
}

}  // namespace
}  // namespace marbeto
