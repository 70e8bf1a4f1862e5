// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's designed frame brought onto work areas of every shape.
#include "frame_fit.h"

#include <gtest/gtest.h>

#include <ostream>

// Puts one designed frame into differently shaped areas through FitIntoArea and compares position
// and size together. The global PrintTo lets GoogleTest show a mismatch as a corner and a size.
void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.left() << ", " << r.top() << ") " << r.width() << "x" << r.height();
}

namespace marbeto {
namespace {

struct Fit {
    const char* name;
    QRect area;
    QRect expected;
};

TEST(FitIntoArea, MovesTheFrameTheLeastAndShrinksItOnlyToTheArea)
{
    // The right edge is 251 + 364 = 615 and the bottom 148 + 418 = 566. An area 480 high thus
    // moves the top to 480 - 418 = 62, and one 500 wide moves the left to 500 - 364 = 136.
    const QRect designed(251, 148, 364, 418);
    const Fit fits[] = {
        {"fits", {0, 0, 1024, 768}, designed},
        {"exactly fits", {251, 148, 364, 418}, designed},
        {"640x480: up", {0, 0, 640, 480}, {251, 62, 364, 418}},
        {"narrow: left", {0, 0, 500, 800}, {136, 148, 364, 418}},
        {"panel above: down", {0, 200, 1024, 568}, {251, 200, 364, 418}},
        {"panel left: right", {300, 0, 724, 768}, {300, 148, 364, 418}},
        {"smaller than the window", {10, 20, 300, 200}, {10, 20, 300, 200}},
        {"too short only", {0, 0, 1024, 300}, {251, 0, 364, 300}},
    };
    for (const Fit& fit : fits)
        EXPECT_EQ(FitIntoArea(designed, fit.area), fit.expected) << fit.name;
}

}  // namespace
}  // namespace marbeto
