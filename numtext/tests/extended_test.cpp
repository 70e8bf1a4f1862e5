// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding the extended type to double (overflow, ties, subnormals), and building its bits.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numtext/extended.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// 2^1024 - 2^970 and the extended value just below it.
constexpr Extended kThreshold = MakeExtended(0xFFFFFFFFFFFFFC00, 960);
// The significand ends in BFF rather than C00, one unit in the last of its 64 bits, so no extended
// value lies between the two constants.
constexpr Extended kBelowThreshold = MakeExtended(0xFFFFFFFFFFFFFBFF, 960);

TEST(RoundToDouble, OverflowsFromTheMidpointAboveTheLargestDouble)
{
    // Midpoint cases decide the limit: kThreshold lies halfway between the largest double, 2^1024
    // - 2^971, and 2^1024. The tie would go to 2^1024, which no double holds, so it throws, while
    // one unit lower rounds down.
    EXPECT_EQ(RoundToDouble(kBelowThreshold), std::numeric_limits<double>::max());
    EXPECT_EQ(RoundToDouble(-kBelowThreshold), -std::numeric_limits<double>::max());
    const Extended largest = FromBits({0x7FFE, ~std::uint64_t{0}});
    const Extended infinity = FromBits({0x7FFF, std::uint64_t{1} << 63});
    for (const Extended value : {kThreshold, -kThreshold, MakeExtended(1, 1024), MakeExtended(1, 16000), largest,
                                 infinity, -infinity}) {
        SCOPED_TRACE(BitsOf(value).signExponent);
        EXPECT_THROW(RoundToDouble(value), EOverflow);
    }
}

TEST(RoundToDouble, RoundsTiesToEvenAndKeepsSubnormalsAndSignedZero)
{
    EXPECT_EQ(RoundToDouble(1 + MakeExtended(1, -53)), 1.0);
    EXPECT_EQ(RoundToDouble(1 + MakeExtended(3, -53)), 1 + 0x1p-51);
    // Rounded first to 64 bits, 1 + 2^-53 + 2^-116 loses what would have rounded it up.
    EXPECT_EQ(RoundToDouble(1 + MakeExtended(0x8000000000000001, -116)), 1.0);
    EXPECT_EQ(RoundToDouble(MakeExtended(1, -1074)), 0x1p-1074);
    EXPECT_EQ(RoundToDouble(MakeExtended(1, -1075)), 0.0);
    EXPECT_EQ(RoundToDouble(MakeExtended(3, -1076)), 0x1p-1074);
    // This is 2^-1022 - 2^-1086, just under the smallest normal double; rounding has to carry out
    // of the subnormal range.
    EXPECT_EQ(RoundToDouble(MakeExtended(0xFFFFFFFFFFFFFFFF, -1086)), 0x1p-1022);
    EXPECT_TRUE(std::signbit(RoundToDouble(-Extended(0))));
}

TEST(MakeExtended, BuildsExactBits)
{
    EXPECT_EQ(BitsOf(MakeExtended(1, 0)), (ExtendedBits{0x3FFF, std::uint64_t{1} << 63}));
    EXPECT_EQ(BitsOf(MakeExtended(0xAAAAAAAAAAAAAAAB, -68)), (ExtendedBits{0x3FFA, 0xAAAAAAAAAAAAAAAB}));
    // The leading bit of 3 is worth 2^1, hence the + 1 on the exponent, and the significand moves
    // up until that bit is bit 63.
    EXPECT_EQ(BitsOf(-MakeExtended(3, -16000)), (ExtendedBits{0x8000 | (16383 - 16000 + 1), std::uint64_t{3} << 62}));
}

}  // namespace
}  // namespace marbeto
