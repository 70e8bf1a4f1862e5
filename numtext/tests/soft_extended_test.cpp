// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "differential.h"

namespace marbeto {
namespace {

using differential::Operation;

// A sample of the differential run: zero differences from the x87 where it can be asked, and
// everywhere the hash of our results that the x87 run gave.
TEST(SoftExtended, GivesTheX87ResultsOperationByOperation)
{
    constexpr std::uint64_t kCount = 100000;
    const struct {
        Operation operation;
        std::uint64_t hash;
    } cases[] = {
        {Operation::kAdd, 0x918c564cb27f1b25}, {Operation::kSubtract, 0x38e2a1938793f9e3},
        {Operation::kMultiply, 0x6048f2ca14eb5912}, {Operation::kDivide, 0x2438ff693cfc60a8},
        {Operation::kSqrt, 0x3d0898c1ad1d9be5}, {Operation::kCompare, 0x2ae2a6c826303ae9},
        {Operation::kFromInteger, 0xa616b1623b936d98}, {Operation::kFromFloat, 0x5fc5642385bca0d5},
        {Operation::kFromDouble, 0x352cc48e25e01f16}, {Operation::kToDouble, 0x1f655f5e9b0ed325},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(differential::Name(c.operation));
        const differential::Outcome outcome = differential::Run(c.operation, kCount, 1);
        EXPECT_EQ(outcome.differences, 0u) << outcome.firstDifference;
        EXPECT_EQ(outcome.hash, c.hash) << std::hex << outcome.hash;
    }
}

}  // namespace
}  // namespace marbeto
