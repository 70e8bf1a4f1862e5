// SPDX-License-Identifier: GPL-3.0-or-later
#include "differential.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>

#include "numtext/soft_extended.h"

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && (defined(__x86_64__) || defined(__i386__))
#define MARBETO_X87_LONG_DOUBLE 1
#endif

namespace marbeto::differential {
namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // splitmix64: the same sequence on every machine.
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Coin() { return (Next() & 1) != 0; }

private:
    std::uint64_t state_;
};

// A finite value: sign, unbiased exponent of the integer bit, significand with it set;
// denormalised (or flushed to zero) below the normal range, infinity above it.
SoftExtended Value(bool negative, int exponent, std::uint64_t significand)
{
    const std::uint16_t sign = negative ? SoftExtended::kSignBit : 0;
    int field = exponent + kBias;
    if (field >= SoftExtended::kMaxExponent) return SoftExtended::FromBits(sign | SoftExtended::kMaxExponent, kIntegerBit);
    if (field <= 0) {
        const int shift = 1 - field;
        significand = shift >= 64 ? 0 : significand >> shift;
        field = 0;
    }
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | field), significand);
}

// Any encoding the x87 accepts as an operand, NaNs and infinities among them.
SoftExtended AnyBits(Random& random)
{
    const int field = random.Below(SoftExtended::kMaxExponent + 1);
    std::uint64_t significand = random.Next();
    significand = field == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    if (field == SoftExtended::kMaxExponent && random.Coin()) significand = kIntegerBit;  // infinity
    return SoftExtended::FromBits(static_cast<std::uint16_t>(field | (random.Coin() ? SoftExtended::kSignBit : 0)),
                                  significand);
}

// Significands that sit on or next to rounding points.
std::uint64_t Significand(Random& random)
{
    const std::uint64_t small = random.Below(4);
    switch (random.Below(7)) {
    case 0: return kIntegerBit + small;                    // a power of two and just above
    case 1: return ~std::uint64_t{0} - small;              // just below one
    case 2: {                                              // few bits: exact products and ties
        const int bits = random.Between(1, 64);
        return kIntegerBit | (random.Next() >> (64 - bits) << (64 - bits)) | (std::uint64_t{1} << (64 - bits));
    }
    case 3: return ((random.Next() | kIntegerBit) & ~std::uint64_t{0x7FF}) | 0x400 | (small == 3 ? 1 : small == 2 ? 0x3FF : 0);
    case 4: return 0xFFFFFFFFFFFFFC00 + small - 2;         // the double overflow threshold and its neighbours
    case 5: return (random.Next() | kIntegerBit) & ~std::uint64_t{0x7FF};  // a double
    default: return random.Next() | kIntegerBit;
    }
}

// Exponents across the range, with weight on the edges of extended and of double.
int Exponent(Random& random)
{
    switch (random.Below(6)) {
    case 0: return random.Between(-16446 - 64, 16384);
    case 1: return random.Between(-16446 - 2, -16360);      // extended subnormals
    case 2: return random.Between(16360, 16384);           // extended overflow
    case 3: return random.Between(-1080, -1016);           // double subnormals
    case 4: return random.Between(1016, 1025);             // double overflow
    default: return random.Between(-70, 70);
    }
}

SoftExtended Special(Random& random)
{
    const bool negative = random.Coin();
    switch (random.Below(7)) {
    case 0: return Value(negative, -16446, kIntegerBit);                          // smallest denormal
    case 1: return Value(negative, 16383, ~std::uint64_t{0});                     // largest finite
    case 2: return SoftExtended::FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit);  // infinity
    case 3: return Value(negative, -16383, random.Next() | kIntegerBit);          // denormal
    case 4: {  // NaNs, quiet and signalling, often with equal significands
        constexpr std::uint64_t kNaNs[] = {0xC000000000000000, 0xC000000000000001, 0x8000000000000001,
                                           0x8000000000000002};
        return SoftExtended::FromBits(negative ? 0xFFFF : 0x7FFF, kNaNs[random.Below(4)]);
    }
    default: return SoftExtended::FromBits(negative ? SoftExtended::kSignBit : 0, 0);  // zero
    }
}

SoftExtended Double(Random& random, int exponent)
{
    // One draw a statement: the order in which arguments are evaluated differs between compilers.
    const bool negative = random.Coin();
    const std::uint64_t significand = Significand(random) & ~std::uint64_t{0x7FF};
    return Value(negative, std::clamp(exponent, -1074, 1023), significand);
}

SoftExtended Operand(Random& random)
{
    switch (random.Below(8)) {
    case 0: return AnyBits(random);
    case 1: return Special(random);
    case 2: return Double(random, random.Between(-1080, 1030));
    default: {
        const bool negative = random.Coin();
        const int exponent = Exponent(random);
        return Value(negative, exponent, Significand(random));
    }
    }
}

int ExponentOf(SoftExtended x) { return (x.SignExponent() & SoftExtended::kMaxExponent) - kBias; }

// A second operand that meets the first where results round, cancel, tie or leave the range.
SoftExtended Partner(Random& random, SoftExtended a)
{
    const int ea = ExponentOf(a);
    const bool negative = random.Coin();
    const std::uint64_t significand = Significand(random);
    switch (random.Below(8)) {
    case 0: return Operand(random);
    case 1: return Value(negative, ea + random.Between(-3, 3), significand);                  // cancellation
    case 2: return Value(negative, ea - random.Between(50, 70), significand);                 // sums that tie
    case 3: return Value(negative, random.Between(-16450, -16370) - ea, significand);         // products near the bottom
    case 4: return Value(negative, random.Between(16370, 16390) - ea, significand);           // products near the top
    case 5: return Value(negative, ea - random.Between(-16450, -16370), significand);          // quotients near the bottom
    case 6: {  // results near the top or among the subnormals of double
        const int target = random.Coin() ? random.Between(1018, 1026) : random.Between(-1080, -1018);
        return Value(negative, target - ea, significand);
    }
    default: return Double(random, ea + random.Between(-60, 60));
    }
}

// value * 2^scale for a non-zero integer value.
SoftExtended Integer(std::uint64_t value, int scale)
{
    const int shift = std::countl_zero(value);
    return Value(false, 63 - shift + scale, value << shift);
}

SoftExtended Step(SoftExtended x, int units)
{
    return SoftExtended::FromBits(x.SignExponent(), x.Significand() + static_cast<std::uint64_t>(units));
}

// Perfect squares, squares rounded to 64 bits, and their neighbours; and anything else.
SoftExtended SqrtOperand(Random& random)
{
    const int scale = 2 * random.Between(-8000, 8000);
    switch (random.Below(3)) {
    case 0: {
        const int drop = random.Between(32, 63);
        const std::uint64_t root = random.Next() >> drop;
        const SoftExtended square = Integer(root * root + (root == 0), scale);
        return Step(square, square.Significand() == kIntegerBit ? random.Between(0, 2) : random.Between(-2, 2));
    }
    case 1: {
        __extension__ typedef unsigned __int128 Wide;
        const std::uint64_t root = random.Next() | kIntegerBit;
        const auto square = static_cast<std::uint64_t>((Wide{root} * root) >> 64);
        return Step(Integer(square, scale + 64), random.Between(-2, 2));
    }
    default: return Operand(random);
    }
}

std::uint64_t RandomInteger(Random& random)
{
    const int bits = random.Between(1, 64);
    const std::uint64_t value = random.Next() >> (64 - bits);
    return random.Coin() ? value : 0 - value;
}

struct Hash {
    std::uint64_t value = 0xCBF29CE484222325;
    void Add(std::uint64_t word) { value = (value ^ word) * 0x100000001B3; }
};

std::string Hex(std::uint64_t word)
{
    std::ostringstream out;
    out << std::hex << std::uppercase << word;
    return out.str();
}

std::string Describe(SoftExtended x) { return Hex(x.SignExponent()) + ":" + Hex(x.Significand()); }

// The comparisons as a mask: ==, !=, <, <=, >, >=.
template <class T>
std::uint64_t Comparisons(T a, T b)
{
    return std::uint64_t{a == b} | (std::uint64_t{a != b} << 1) | (std::uint64_t{a < b} << 2) |
           (std::uint64_t{a <= b} << 3) | (std::uint64_t{a > b} << 4) | (std::uint64_t{a >= b} << 5);
}

#ifdef MARBETO_X87_LONG_DOUBLE
long double Hardware(SoftExtended x)
{
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent = x.SignExponent();
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signExponent, sizeof signExponent);
    return value;
}

SoftExtended FromHardware(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + sizeof significand, sizeof signExponent);
    return SoftExtended::FromBits(signExponent, significand);
}
#endif

// One operation's operands (extended values, or the bits of an integer, single or double) and
// both results as words to compare.
struct Trial {
    SoftExtended operands[2];
    std::uint64_t bits = 0;
    bool extendedOperands = true;
    std::uint64_t ours[2] = {0, 0};
    std::uint64_t theirs[2] = {0, 0};
    bool compared = false;
};

void Record(Trial& trial, SoftExtended ours)
{
    trial.ours[0] = ours.SignExponent();
    trial.ours[1] = ours.Significand();
}

template <class Ours, class Theirs>
Trial Binary(SoftExtended a, SoftExtended b, Ours ours, [[maybe_unused]] Theirs theirs)
{
    Trial trial{{a, b}};
    Record(trial, ours(a, b));
#ifdef MARBETO_X87_LONG_DOUBLE
    const SoftExtended hardware = FromHardware(theirs(Hardware(a), Hardware(b)));
    trial.theirs[0] = hardware.SignExponent();
    trial.theirs[1] = hardware.Significand();
    trial.compared = true;
#endif
    return trial;
}

// The operand as our type, and the value itself for the x87 to load.
template <class T>
Trial Conversion(T value, std::uint64_t bits)
{
    Trial trial{{}, bits, false};
    Record(trial, SoftExtended(value));
#ifdef MARBETO_X87_LONG_DOUBLE
    const SoftExtended hardware = FromHardware(static_cast<long double>(value));
    trial.theirs[0] = hardware.SignExponent();
    trial.theirs[1] = hardware.Significand();
    trial.compared = true;
#endif
    return trial;
}

std::string Operands(const Trial& trial)
{
    if (!trial.extendedOperands) return Hex(trial.bits);
    return Describe(trial.operands[0]) + " " + Describe(trial.operands[1]);
}

Trial One(Operation operation, Random& random)
{
    SoftExtended a = Operand(random);
    SoftExtended b = Partner(random, a);
    if (random.Below(16) == 0) b = Special(random), a = Special(random);  // zeros, infinities, NaNs together
    if (random.Coin()) std::swap(a, b);
    switch (operation) {
    case Operation::kAdd: return Binary(a, b, [](auto x, auto y) { return x + y; }, [](auto x, auto y) { return x + y; });
    case Operation::kSubtract: return Binary(a, b, [](auto x, auto y) { return x - y; }, [](auto x, auto y) { return x - y; });
    case Operation::kMultiply: return Binary(a, b, [](auto x, auto y) { return x * y; }, [](auto x, auto y) { return x * y; });
    case Operation::kDivide: return Binary(a, b, [](auto x, auto y) { return x / y; }, [](auto x, auto y) { return x / y; });
    case Operation::kSqrt: {
        const SoftExtended x = SqrtOperand(random);
        return Binary(x, x, [](auto y, auto) { return Sqrt(y); }, [](auto y, auto) { return std::sqrt(y); });
    }
    case Operation::kCompare: {
        if (random.Below(8) == 0) b = a;
        if (random.Below(16) == 0) b = -a;
        Trial trial{{a, b}};
        trial.ours[0] = Comparisons(a, b);
#ifdef MARBETO_X87_LONG_DOUBLE
        trial.theirs[0] = Comparisons(Hardware(a), Hardware(b));
        trial.compared = true;
#endif
        return trial;
    }
    case Operation::kFromInteger: {
        const std::uint64_t bits = random.Below(16) == 0 ? (random.Coin() ? 1ULL << 63 : (1ULL << 63) - 1) : RandomInteger(random);
        if (random.Coin()) return Conversion(static_cast<int>(static_cast<std::int32_t>(bits)), bits & 0xFFFFFFFF);
        return Conversion(static_cast<long>(bits), bits);
    }
    case Operation::kFromFloat: {
        const auto bits = static_cast<std::uint32_t>(random.Next());
        return Conversion(std::bit_cast<float>(bits), bits);
    }
    case Operation::kFromDouble: {
        const std::uint64_t bits = random.Coin() ? random.Next() : std::bit_cast<std::uint64_t>(static_cast<double>(a));
        return Conversion(std::bit_cast<double>(bits), bits);
    }
    case Operation::kToDouble: {
        Trial trial{{a, a}};
        trial.ours[0] = std::bit_cast<std::uint64_t>(static_cast<double>(a));
#ifdef MARBETO_X87_LONG_DOUBLE
        trial.theirs[0] = std::bit_cast<std::uint64_t>(static_cast<double>(Hardware(a)));
        trial.compared = true;
#endif
        return trial;
    }
    }
    return {};
}

}  // namespace

const char* Name(Operation operation)
{
    switch (operation) {
    case Operation::kAdd: return "add";
    case Operation::kSubtract: return "subtract";
    case Operation::kMultiply: return "multiply";
    case Operation::kDivide: return "divide";
    case Operation::kSqrt: return "sqrt";
    case Operation::kCompare: return "compare";
    case Operation::kFromInteger: return "from-integer";
    case Operation::kFromFloat: return "from-float";
    case Operation::kFromDouble: return "from-double";
    case Operation::kToDouble: return "to-double";
    }
    return "?";
}

bool HardwareAvailable()
{
#ifdef MARBETO_X87_LONG_DOUBLE
    return true;
#else
    return false;
#endif
}

Outcome Run(Operation operation, std::uint64_t count, std::uint64_t seed)
{
    Random random(seed);
    Hash hash;
    Outcome outcome;
    for (; outcome.operations < count; ++outcome.operations) {
        const Trial trial = One(operation, random);
        hash.Add(trial.ours[0]);
        hash.Add(trial.ours[1]);
        if (trial.compared && (trial.ours[0] != trial.theirs[0] || trial.ours[1] != trial.theirs[1])) {
            if (outcome.differences++ == 0)
                outcome.firstDifference = std::string(Name(operation)) + " " + Operands(trial) + ": ours " +
                                          Hex(trial.ours[0]) + ":" + Hex(trial.ours[1]) + ", x87 " +
                                          Hex(trial.theirs[0]) + ":" + Hex(trial.theirs[1]);
        }
    }
    outcome.hash = hash.value;
    return outcome;
}

}  // namespace marbeto::differential
