#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numtext/extended.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// 2^1024 - 2^970 and the extended values on either side of it.
constexpr Extended kThreshold = 0x1.fffffffffffffp1023L + 0x1p970L;

TEST(RoundToDouble, OverflowsFromTheMidpointAboveTheLargestDouble)
{
    const Extended below = std::nextafter(kThreshold, Extended(0));
    EXPECT_EQ(RoundToDouble(below), std::numeric_limits<double>::max());
    EXPECT_EQ(RoundToDouble(-below), -std::numeric_limits<double>::max());
    for (const Extended value : {kThreshold, -kThreshold, Extended(0x1p1024L), Extended(0x1p16000L),
                                 std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::infinity(),
                                 -std::numeric_limits<Extended>::infinity()}) {
        SCOPED_TRACE(static_cast<double>(value / 0x1p1000L));
        EXPECT_THROW(RoundToDouble(value), EOverflow);
    }
}

TEST(RoundToDouble, RoundsTiesToEvenAndKeepsSubnormalsAndSignedZero)
{
    EXPECT_EQ(RoundToDouble(1 + 0x1p-53L), 1.0);
    EXPECT_EQ(RoundToDouble(1 + 0x1p-52L + 0x1p-53L), 1 + 0x1p-51);
    EXPECT_EQ(RoundToDouble(0x1p-1074L), 0x1p-1074);
    EXPECT_EQ(RoundToDouble(0x1p-1075L), 0.0);
    EXPECT_EQ(RoundToDouble(0x1.8p-1075L), 0x1p-1074);
    EXPECT_TRUE(std::signbit(RoundToDouble(-0.0L)));
}

}  // namespace
}  // namespace marbeto
