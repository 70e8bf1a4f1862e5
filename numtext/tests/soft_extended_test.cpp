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
        {Operation::kAdd, 0x8ddfdafa587d54c3},         {Operation::kSubtract, 0x6662a42459dbb7f5},
        {Operation::kMultiply, 0x7c365806926eee11},    {Operation::kDivide, 0x7806c4551c6c278b},
        {Operation::kSqrt, 0x29b9956003f22165},        {Operation::kCompare, 0x116a1e4c80a1bb75},
        {Operation::kFromInteger, 0x3fdc8581ef7fa0f7}, {Operation::kFromFloat, 0x3a590e5d632c5e2e},
        {Operation::kFromDouble, 0xac30d87a44af35a7},  {Operation::kToDouble, 0xbfcfe37b0f6158d4},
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
