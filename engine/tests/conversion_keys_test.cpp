// SPDX-License-Identifier: GPL-3.0-or-later
// The scale and unit keys: results to the last digit, chains, the double range, and their factors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/conversion_factors.h"
#include "numtext/uint128.h"
#include "testing/key_script.h"

namespace marbeto {
namespace {

using keytest::KeyScriptTest;

class ConversionKeys : public KeyScriptTest {};

TEST_F(ConversionKeys, OneKeyToTheLastDigit)
{
    keytest::ExpectDisplays({
        {"type 1|1/24", "0,0416666666666667"},
        {"type 1|1/32", "0,03125"},
        {"type 1|1/48", "0,0208333333333333"},
        {"type 1|1/72", "0,0138888888888889"},
        {"type 1|1/144", "0,00694444444444444"},
        {"type 1|*24", "24"},
        {"type 1|*32", "32"},
        {"type 1|*48", "48"},
        {"type 1|*72", "72"},
        {"type 1|*144", "144"},
        {"type 1|Pies --> m", "0,3048"},
        {"type 1|m ---> Pies", "3,28083989501312"},
        {"type 1|Pulgadas --> mm", "25,4"},
        {"type 1|mm --> Pulgadas", "0,0393700787401575"},
        {"type 12|1/24", "0,5"},
        {"type 12|1/48", "0,25"},
        {"type 12|1/72", "0,166666666666667"},
        {"type 12|Pies --> m", "3,6576"},
        {"type 12|mm --> Pulgadas", "0,47244094488189"},
        {"type 0,3048|m ---> Pies", "1"},
        {"type 25,4|mm --> Pulgadas", "1"},
        {"type 100|m ---> Pies", "328,083989501312"},
        {"type -7|1/24", "-0,291666666666667"},
        {"type 1,5E-3|1/24", "6,25E-5"},
        {"type 1,5E-3|*24", "0,036"},
        // The product keeps 64 bits before it becomes a double: a double product shows ...555.
        {"type 49|1/72", "0,680555555555556"},
        {"type 89|1/144", "0,618055555555556"},
        {"type 24|m ---> Pies", "78,740157480315"},
        {"type 121|mm --> Pulgadas", "4,76377952755906"},
        {"type -0|*144", "0"},
        {"1/144", "0"},
    });
}

TEST_F(ConversionKeys, ChainsWorkOnTheFifteenDigitText)
{
    keytest::ExpectDisplays({
        {"type 1|1/24|*24", "1"},
        {"type 1|1/72|*72", "1"},
        {"type 1|1/32|*32", "1"},
        {"type 1|1/48|*48", "0,999999999999998"},
        {"type 1|1/144|*144", "0,999999999999999"},
        {"type 100|1/144|*144", "99,9999999999999"},
        {"type 5|1/48|*48", "5,00000000000002"},
        {"type 1|m ---> Pies|Pies --> m", "0,999999999999999"},
        {"type 1|mm --> Pulgadas|Pulgadas --> mm", "1"},
        {"type 12|+|*24|=", "300"},
        {"type 12|+|1/24|=", "12,5"},
        {"type 12|1/24|5", "0,55"},
    });
}

TEST_F(ConversionKeys, LimitsOfTheDoubleRange)
{
    keytest::ExpectDisplays({
        {"type 1E307|1/144", "6,94444444444444E304"},
        {"type 1E307|Pies --> m", "3,048E306"},
        {"type 1,7976931348623157E308|1/32", "5,61779104644474E306"},
        {"type 1E-320|1/144", "6,91691904177745E-323"},
        {"type 4,94065645841247E-324|1/32", "0"},
        {"type 4,94065645841247E-324|1/24", "0"},
        {"type|1/24", "", "'' is not a valid floating point value."},
        {"type abc|Pies --> m", "abc", "'abc' is not a valid floating point value."},
    });
}

// True when factor is the extended value nearest to 1/divisor, by exact integer arithmetic:
// factor = m * 2^-k and divisor = n * 2^-j, so the error is |m*n - 2^(k+j)|, at most n/2.
bool IsNearestReciprocal(Extended factor, double divisor)
{
    const ExtendedBits bits = BitsOf(factor);
    const int fe = bits.signExponent - 16383 + 1;
    int de = 0;
    const auto n = static_cast<std::uint64_t>(std::ldexp(std::frexp(divisor, &de), 53));
    const Uint128 product = Multiply(bits.significand, n);
    const Uint128 one = Uint128{0, 1} << ((64 - fe) + (53 - de));
    const Uint128 error = product > one ? product - one : one - product;
    return (error << 1) <= Uint128{0, n};
}

// The next extended value up or down from a positive normal one within its binade.
Extended Neighbour(Extended x, int step)
{
    ExtendedBits bits = BitsOf(x);
    bits.significand += static_cast<std::uint64_t>(step);  // -1 wraps, as meant
    return FromBits(bits);
}

TEST(ConversionFactors, AreTheNearestValuesOfTheirPrecision)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(factors::kPiesAMetros), 0x3FD381D7DBF487FDu);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(factors::kPulgadasAMilimetros), 0x4039666666666666u);
    EXPECT_TRUE(IsNearestReciprocal(factors::kEntre24, 24));
    EXPECT_TRUE(IsNearestReciprocal(factors::kEntre48, 48));
    EXPECT_TRUE(IsNearestReciprocal(factors::kEntre72, 72));
    EXPECT_TRUE(IsNearestReciprocal(factors::kEntre144, 144));
    EXPECT_TRUE(IsNearestReciprocal(factors::kMetrosAPies, factors::kPiesAMetros));
    EXPECT_TRUE(IsNearestReciprocal(factors::kMilimetrosAPulgadas, factors::kPulgadasAMilimetros));
    // The neighbours are not: the check can fail.
    EXPECT_FALSE(IsNearestReciprocal(Neighbour(factors::kEntre72, 1), 72));
    EXPECT_FALSE(IsNearestReciprocal(Neighbour(factors::kMetrosAPies, -1), factors::kPiesAMetros));
}

}  // namespace
}  // namespace marbeto
