// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our extended type against the x87's long double, operation by operation, on operands chosen
// to find faults. Where long double is not the x87 format only our side runs, and its results
// are summed into a hash that the x87 run fixes.

#include <cstdint>
#include <string>

namespace marbeto::differential {

// kCompare gives the six comparisons and IsFinite of both operands.
enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kSqrt, kCompare, kFromInteger, kFromFloat, kFromDouble, kToDouble };

constexpr Operation kOperations[] = {Operation::kAdd,       Operation::kSubtract,    Operation::kMultiply,
                                     Operation::kDivide,    Operation::kSqrt,        Operation::kCompare,
                                     Operation::kFromInteger, Operation::kFromFloat, Operation::kFromDouble,
                                     Operation::kToDouble};

const char* Name(Operation operation);

// True where long double is the x87 format, so that the two sides can be compared.
bool HardwareAvailable();

struct Outcome {
    std::uint64_t operations = 0;
    std::uint64_t differences = 0;
    std::uint64_t hash = 0;        // of our results, in order
    std::string firstDifference;   // operands and both results, when there is one
};

// count operations of one kind, the operands drawn from every generator in turn from seed.
Outcome Run(Operation operation, std::uint64_t count, std::uint64_t seed);

// One kind on the operands that put it on every edge of the format: results just below, at
// and above the subnormal/normal boundary and the overflow of extended and of double (there
// 2^1024 - 2^970), ties and near-ties after the 64-bit rounding and again at 53 bits, and
// every non-canonical encoding against every kind of value.
Outcome RunEdges(Operation operation);

}  // namespace marbeto::differential
