// SPDX-License-Identifier: GPL-3.0-or-later
// The portable 128-bit products and quotients against the compiler's __int128 where it has one,
// and against the division identity everywhere.
#include <gtest/gtest.h>

#include <vector>

#include "numtext/uint128.h"

namespace marbeto {
namespace {

// Words where the 32-bit digits carry, borrow or need their estimate corrected.
std::vector<std::uint64_t> Words()
{
    std::vector<std::uint64_t> words = {1,
                                        2,
                                        3,
                                        0xFFFFFFFF,
                                        0x100000000,
                                        0x100000001,
                                        0x7FFFFFFFFFFFFFFF,
                                        0x8000000000000000,
                                        0x8000000000000001,
                                        0x80000000FFFFFFFF,
                                        0xFFFFFFFF00000000,
                                        0xFFFFFFFF00000001,
                                        0xFFFFFFFFFFFFFFFE,
                                        0xFFFFFFFFFFFFFFFF};
    std::uint64_t state = 1;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        z ^= z >> 31;
        words.push_back((z >> (i % 64)) | 1);  // no divisor of zero
    }
    return words;
}

TEST(Uint128, PortableProductsAndQuotientsAreExact)
{
    const std::vector<std::uint64_t> words = Words();
    for (const std::uint64_t a : words) {
        for (const std::uint64_t b : words) {
            SCOPED_TRACE(::testing::Message() << std::hex << a << " " << b);
            const Uint128 product = portable::Multiply(a, b);
            // The largest dividend whose quotient fits, and one with a high word just below b.
            for (const Uint128 dividend : {Uint128{a % b, b - a % b - 1}, Uint128{b - 1, a}, Uint128{0, a}}) {
                const QuotientRemainder q = portable::Divide(dividend, b);
                EXPECT_LT(q.remainder, b);
                EXPECT_EQ((portable::Multiply(q.quotient, b) + Uint128{0, q.remainder}), dividend);
#ifdef __SIZEOF_INT128__
                const QuotientRemainder expected = native::Divide(dividend, b);
                EXPECT_EQ(q.quotient, expected.quotient);
                EXPECT_EQ(q.remainder, expected.remainder);
#endif
            }
#ifdef __SIZEOF_INT128__
            EXPECT_EQ(product, native::Multiply(a, b));
#else
            EXPECT_EQ(product.low, a * b);
#endif
        }
    }
}

}  // namespace
}  // namespace marbeto
