// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of powers of ten, checked against big-integer arithmetic.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numtext/powers_of_ten.h"

namespace marbeto {
namespace {

// 10^n as a big integer, rounded to 64 significant bits (ties to even) by plain integer work,
// to check the tables without trusting any floating-point conversion.
ExtendedBits NearestPowerOfTen(int n)
{
    std::vector<std::uint32_t> limbs{1};  // least significant first
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            carry += std::uint64_t{limb} * 10;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    const auto bit = [&](int i) { return i >= 0 && ((limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0; };
    int top = static_cast<int>(limbs.size()) * 32 - 1;
    while (!bit(top)) --top;
    std::uint64_t significand = 0;
    for (int i = top; i > top - 64; --i) significand = (significand << 1) | bit(i);
    bool below = false;
    for (int i = top - 66; i >= 0 && !below; --i) below = bit(i);
    int exponent = top;
    if (bit(top - 64) && (below || bit(top - 65) || (significand & 1)) && ++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return {static_cast<std::uint16_t>(16383 + exponent), significand};
}

TEST(PowersOfTen, AreTheNearestExtendedValues)
{
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(BitsOf(powers::kSmall[n]), NearestPowerOfTen(n));
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(32 << i);
        EXPECT_EQ(BitsOf(powers::kLarge[i]), NearestPowerOfTen(32 << i));
    }
}

}  // namespace
}  // namespace marbeto
