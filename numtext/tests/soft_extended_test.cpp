// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "differential.h"

namespace marbeto {
namespace {

using differential::Operation;

struct Expected {
    Operation operation;
    std::uint64_t hash;
};

// Zero differences from the x87 where it can be asked, and everywhere the hash of our results
// that the x87 run gave.
void ExpectTheX87Results(const differential::Outcome& outcome, std::uint64_t hash)
{
    EXPECT_EQ(outcome.differences, 0u) << outcome.firstDifference;
    EXPECT_EQ(outcome.hash, hash) << std::hex << outcome.hash;
}

TEST(SoftExtended, GivesTheX87ResultsOnEveryEdgeOfTheFormat)
{
    const Expected cases[] = {
        {Operation::kAdd, 0x8a8193c534b37b6f}, {Operation::kSubtract, 0x2a706a7e0248f157},
        {Operation::kMultiply, 0xd8d30fb8a7e68eae}, {Operation::kDivide, 0x00f709dbfd05e8fa},
        {Operation::kSqrt, 0x67973aa18fbae428}, {Operation::kCompare, 0x5ee6998b78213fdf},
        {Operation::kFromInteger, 0xb2fd7e25838b5ced}, {Operation::kFromFloat, 0xe1c1e92ce57f915d},
        {Operation::kFromDouble, 0x0a3ca41e9915ffad}, {Operation::kToDouble, 0x27449d0b60e35da5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(differential::Name(c.operation));
        ExpectTheX87Results(differential::RunEdges(c.operation), c.hash);
    }
}

// A sample of the long differential run.
TEST(SoftExtended, GivesTheX87ResultsOperationByOperation)
{
    constexpr std::uint64_t kCount = 100000;
    const Expected cases[] = {
        {Operation::kAdd, 0x19a74d188434001b}, {Operation::kSubtract, 0xa1029ecfe2d97284},
        {Operation::kMultiply, 0xcb6737f2ed94c0cb}, {Operation::kDivide, 0xae0ad07e09cf9da2},
        {Operation::kSqrt, 0x97081f74dafe7474}, {Operation::kCompare, 0x692ac99759fa4e62},
        {Operation::kFromInteger, 0xac187596c86443ee}, {Operation::kFromFloat, 0x17030525a45b8f93},
        {Operation::kFromDouble, 0xfa9898ec0b905a65}, {Operation::kToDouble, 0x5a6977102bf515c0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(differential::Name(c.operation));
        ExpectTheX87Results(differential::Run(c.operation, kCount, 1), c.hash);
    }
}

}  // namespace
}  // namespace marbeto
