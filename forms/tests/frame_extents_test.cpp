// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's four frame numbers read as the window's margins.
#include "frame_extents.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

// Runs a table of side widths and pixel ratios through FrameMarginsFromExtents, naming the row
// that fails. GoogleTest finds PrintTo through the argument's namespace, so it must stay in the
// global one, beside QMargins.
void PrintTo(const QMargins& m, std::ostream* out)
{
    *out << "left " << m.left() << ", top " << m.top() << ", right " << m.right() << ", bottom " << m.bottom();
}

namespace marbeto {
namespace {

struct Extents {
    const char* name;
    std::array<std::uint32_t, 4> leftRightTopBottom;
    qreal ratio;
    QMargins expected;  // left, top, right, bottom
};

TEST(FrameMarginsFromExtents, TakesTheSidesInTheirOrderAndInTheWindowsPixels)
{
    // Dividing by the ratio comes with rounding: at 2.0, left 5 gives 2.5, so 3, and top 49 gives
    // 24.5, so 25; rounding to even would give 2 and 24.
    const Extents cases[] = {
        {"plain title bar", {4, 5, 24, 6}, 1.0, {4, 24, 5, 6}},
        {"none", {0, 0, 0, 0}, 1.0, {0, 0, 0, 0}},
        {"double density", {8, 10, 48, 12}, 2.0, {4, 24, 5, 6}},
        {"halves round away from zero", {5, 1, 49, 3}, 2.0, {3, 25, 1, 2}},
        {"one and a half", {3, 4, 37, 2}, 1.5, {2, 25, 3, 1}},
    };
    for (const Extents& c : cases)
        EXPECT_EQ(FrameMarginsFromExtents(c.leftRightTopBottom, c.ratio), c.expected) << c.name;
}

}  // namespace
}  // namespace marbeto
