// SPDX-License-Identifier: GPL-3.0-or-later
// The integer extended type against the x87, on the edges of the format and one by one.

#include <gtest/gtest.h>

#include "differential.h"

namespace marbeto {
namespace {

using differential::Operation;

// The hashes of our results that the x87 run gave: on the edges of the format, and on a sample
// of the long differential run.
struct Expected {
    Operation operation;
    std::uint64_t edges;
    std::uint64_t sample;
};

constexpr Expected kExpected[] = {
    {Operation::kAdd, 0x8a8193c534b37b6f, 0x19a74d188434001b},
    {Operation::kSubtract, 0x2a706a7e0248f157, 0xa1029ecfe2d97284},
    {Operation::kMultiply, 0xd8d30fb8a7e68eae, 0xcb6737f2ed94c0cb},
    {Operation::kDivide, 0x00f709dbfd05e8fa, 0xae0ad07e09cf9da2},
    {Operation::kSqrt, 0x67973aa18fbae428, 0x97081f74dafe7474},
    {Operation::kCompare, 0x5ee6998b78213fdf, 0x692ac99759fa4e62},
    {Operation::kFromInteger, 0xb2fd7e25838b5ced, 0xac187596c86443ee},
    {Operation::kFromFloat, 0xe1c1e92ce57f915d, 0x17030525a45b8f93},
    {Operation::kFromDouble, 0x0a3ca41e9915ffad, 0xfa9898ec0b905a65},
    {Operation::kToDouble, 0x27449d0b60e35da5, 0x5a6977102bf515c0},
};

// Zero differences from the x87 where it can be asked, and everywhere the x87 run's hash.
void ExpectTheX87Results(const differential::Outcome& outcome, std::uint64_t hash)
{
    EXPECT_EQ(outcome.differences, 0u) << outcome.firstDifference;
    EXPECT_EQ(outcome.hash, hash) << std::hex << outcome.hash;
}

TEST(SoftExtended, GivesTheX87ResultsOnEveryEdgeOfTheFormat)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(differential::Name(e.operation));
        ExpectTheX87Results(differential::RunEdges(e.operation), e.edges);
    }
}

TEST(SoftExtended, GivesTheX87ResultsOperationByOperation)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(differential::Name(e.operation));
        ExpectTheX87Results(differential::Run(e.operation, 100000, 1), e.sample);
    }
}

}  // namespace
}  // namespace marbeto
