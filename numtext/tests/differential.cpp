// SPDX-License-Identifier: GPL-3.0-or-later
// Our extended type against the x87: the operands and the comparison, for tests and long run.

#include "differential.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <vector>

#include "numtext/soft_extended.h"
#include "numtext/uint128.h"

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
    const auto small = static_cast<std::uint64_t>(random.Below(4));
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

// Encodings that arithmetic never makes: pseudo-denormals, and with the integer bit clear above
// exponent field 0, unnormals, pseudo-zeros, pseudo-infinities and pseudo-NaNs.
SoftExtended NonCanonical(Random& random)
{
    const std::uint16_t sign = random.Coin() ? SoftExtended::kSignBit : 0;
    std::uint64_t fraction = random.Next() & ~kIntegerBit;
    if (random.Coin()) fraction >>= random.Below(64);  // few bits, down to none
    switch (random.Below(4)) {
    case 0: return SoftExtended::FromBits(sign, kIntegerBit | fraction);
    case 1: return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | random.Between(1, 3)), fraction);
    case 2: return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | random.Between(1, 0x7FFE)), fraction);
    default: return SoftExtended::FromBits(sign | SoftExtended::kMaxExponent, fraction);
    }
}

SoftExtended Special(Random& random)
{
    const bool negative = random.Coin();
    switch (random.Below(8)) {
    case 0: return Value(negative, -16445, kIntegerBit);                          // smallest denormal
    case 1: return Value(negative, 16383, ~std::uint64_t{0});                     // largest finite
    case 2: return SoftExtended::FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit);  // infinity
    case 3: return Value(negative, -16383, random.Next() | kIntegerBit);          // denormal
    case 4: {  // NaNs, quiet and signalling, often with equal significands
        constexpr std::uint64_t kNaNs[] = {0xC000000000000000, 0xC000000000000001, 0x8000000000000001,
                                           0x8000000000000002};
        return SoftExtended::FromBits(negative ? 0xFFFF : 0x7FFF, kNaNs[random.Below(4)]);
    }
    case 5: return NonCanonical(random);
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
        const std::uint64_t root = random.Next() | kIntegerBit;
        return Step(Integer(Multiply(root, root).high, scale + 64), random.Between(-2, 2));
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

// One operation's operands: extended values, or the bits of an integer, single or double.
struct Operands {
    SoftExtended a;
    SoftExtended b;
    std::uint64_t bits = 0;
    bool narrowInteger = false;  // an int, not a long long
};

// Both results as words to compare.
struct Trial {
    Operands operands;
    bool extendedOperands = true;
    std::uint64_t ours[2] = {0, 0};
    std::uint64_t theirs[2] = {0, 0};
    bool compared = false;
};

void Record(std::uint64_t (&words)[2], SoftExtended x)
{
    words[0] = x.SignExponent();
    words[1] = x.Significand();
}

template <class Ours, class Theirs>
Trial Binary(const Operands& operands, Ours ours, [[maybe_unused]] Theirs theirs)
{
    Trial trial{operands};
    Record(trial.ours, ours(operands.a, operands.b));
#ifdef MARBETO_X87_LONG_DOUBLE
    Record(trial.theirs, FromHardware(theirs(Hardware(operands.a), Hardware(operands.b))));
    trial.compared = true;
#endif
    return trial;
}

// The operand as our type, and the value itself for the x87 to load.
template <class T>
Trial Conversion(const Operands& operands, T value)
{
    Trial trial{operands, false};
    Record(trial.ours, SoftExtended(value));
#ifdef MARBETO_X87_LONG_DOUBLE
    Record(trial.theirs, FromHardware(static_cast<long double>(value)));
    trial.compared = true;
#endif
    return trial;
}

bool Finite(SoftExtended x) { return IsFinite(x); }
#ifdef MARBETO_X87_LONG_DOUBLE
bool Finite(long double x) { return std::isfinite(x); }
#endif

// The six comparisons, then whether each operand is finite.
template <class T>
std::uint64_t CompareAndClassify(T a, T b)
{
    return Comparisons(a, b) | (std::uint64_t{Finite(a)} << 6) | (std::uint64_t{Finite(b)} << 7);
}

std::string Describe(const Trial& trial)
{
    if (!trial.extendedOperands) return Hex(trial.operands.bits);
    return Describe(trial.operands.a) + " " + Describe(trial.operands.b);
}

Trial Evaluate(Operation operation, const Operands& operands)
{
    switch (operation) {
    case Operation::kAdd: return Binary(operands, [](auto x, auto y) { return x + y; }, [](auto x, auto y) { return x + y; });
    case Operation::kSubtract: return Binary(operands, [](auto x, auto y) { return x - y; }, [](auto x, auto y) { return x - y; });
    case Operation::kMultiply: return Binary(operands, [](auto x, auto y) { return x * y; }, [](auto x, auto y) { return x * y; });
    case Operation::kDivide: return Binary(operands, [](auto x, auto y) { return x / y; }, [](auto x, auto y) { return x / y; });
    case Operation::kSqrt:
        return Binary(operands, [](auto x, auto) { return Sqrt(x); }, [](auto x, auto) { return std::sqrt(x); });
    case Operation::kCompare: {
        Trial trial{operands};
        trial.ours[0] = CompareAndClassify(operands.a, operands.b);
#ifdef MARBETO_X87_LONG_DOUBLE
        trial.theirs[0] = CompareAndClassify(Hardware(operands.a), Hardware(operands.b));
        trial.compared = true;
#endif
        return trial;
    }
    case Operation::kFromInteger:
        if (operands.narrowInteger) return Conversion(operands, static_cast<int>(static_cast<std::int32_t>(operands.bits)));
        return Conversion(operands, static_cast<long long>(operands.bits));
    case Operation::kFromFloat: return Conversion(operands, std::bit_cast<float>(static_cast<std::uint32_t>(operands.bits)));
    case Operation::kFromDouble: return Conversion(operands, std::bit_cast<double>(operands.bits));
    case Operation::kToDouble: {
        Trial trial{operands};
        trial.ours[0] = std::bit_cast<std::uint64_t>(static_cast<double>(operands.a));
#ifdef MARBETO_X87_LONG_DOUBLE
        trial.theirs[0] = std::bit_cast<std::uint64_t>(static_cast<double>(Hardware(operands.a)));
        trial.compared = true;
#endif
        return trial;
    }
    }
    return {};
}

Operands Draw(Operation operation, Random& random)
{
    Operands operands;
    SoftExtended& a = operands.a;
    SoftExtended& b = operands.b;
    a = Operand(random);
    b = Partner(random, a);
    if (random.Below(16) == 0) b = Special(random), a = Special(random);  // zeros, infinities, NaNs together
    if (random.Coin()) std::swap(a, b);
    switch (operation) {
    case Operation::kSqrt: a = b = SqrtOperand(random); break;
    case Operation::kCompare:
        if (random.Below(8) == 0) b = a;
        if (random.Below(16) == 0) b = -a;
        break;
    case Operation::kFromInteger: {
        const std::uint64_t bits = random.Below(16) == 0 ? (random.Coin() ? 1ULL << 63 : (1ULL << 63) - 1) : RandomInteger(random);
        operands.narrowInteger = random.Coin();
        operands.bits = operands.narrowInteger ? bits & 0xFFFFFFFF : bits;
        break;
    }
    case Operation::kFromFloat: operands.bits = static_cast<std::uint32_t>(random.Next()); break;
    case Operation::kFromDouble:
        operands.bits = random.Coin() ? random.Next() : std::bit_cast<std::uint64_t>(static_cast<double>(a));
        break;
    default: break;
    }
    return operands;
}


// Exponents (of the integer bit) on and beside each edge of the format and of double.
constexpr int kEdgeExponents[] = {
    -16446, -16445, -16444, -16384, -16383, -16382, -16381,  // below the smallest denormal; subnormal/normal
    -1076, -1075, -1074, -1073, -1023, -1022, -1021,         // the same edges of double
    -1, 0, 1,
    1022, 1023, 1024, 1025,                                  // double overflow
    16382, 16383, 16384,                                     // extended overflow
};

// Significands on and beside the rounding points of 64 bits and, after them, of 53.
constexpr std::uint64_t kEdgeSignificands[] = {
    0x8000000000000000, 0x8000000000000001, 0xC000000000000000, 0xC000000000000001, 0xAAAAAAAAAAAAAAAB,
    0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF,
    0x8000000000000400, 0x80000000000003FF, 0x8000000000000401, 0x8000000000000C00,  // halfway at 53 bits
    0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFFBFF, 0xFFFFFFFFFFFFFC00, 0xFFFFFFFFFFFFFC01,  // 2^1024 - 2^970 at 1023
};

// Second operands that keep a product or quotient exact, or give it 64 bits more.
constexpr std::uint64_t kScalers[] = {0x8000000000000000, 0x8000000000000001, 0xC000000000000000,
                                      0xAAAAAAAAAAAAAAAB, 0xFFFFFFFFFFFFFFFF};

// Every non-canonical kind, with the normal values that equal the pseudo-denormals, and the
// operands they meet: zeros, denormals, normals, infinities and NaNs.
constexpr std::uint64_t kOddEncodings[][2] = {
    {0x0000, 0x8000000000000000}, {0x0001, 0x8000000000000000}, {0x0000, 0xC000000000000001},
    {0x0001, 0xC000000000000001}, {0x0000, 0xFFFFFFFFFFFFFFFF}, {0x0001, 0xFFFFFFFFFFFFFFFF},
    {0x0001, 0x7FFFFFFFFFFFFFFF}, {0x0001, 0x0000000000000001}, {0x3FFF, 0x4000000000000000},
    {0x7FFE, 0x7FFFFFFFFFFFFFFF}, {0x0001, 0x0000000000000000}, {0x3FFF, 0x0000000000000000},
    {0x7FFF, 0x0000000000000000}, {0x7FFF, 0x4000000000000000}, {0x7FFF, 0x0000000000000001},
    {0x7FFF, 0x7FFFFFFFFFFFFFFF}, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000001},
    {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x3FFF, 0x8000000000000000}, {0x7FFE, 0xFFFFFFFFFFFFFFFF},
    {0x43FE, 0xFFFFFFFFFFFFFC00}, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0xC000000000000000},
    {0x7FFF, 0xC000000000000001}, {0x7FFF, 0x8000000000000001},
};

SoftExtended OddEncoding(std::size_t i, bool negative)
{
    return SoftExtended::FromBits(static_cast<std::uint16_t>(kOddEncodings[i][0] | (negative ? SoftExtended::kSignBit : 0)),
                                  kOddEncodings[i][1]);
}

constexpr std::size_t kOddCount = std::size(kOddEncodings);

std::vector<Operands> EdgeValues()
{
    std::vector<Operands> values;
    for (const bool negative : {false, true}) {
        for (const int exponent : kEdgeExponents)
            for (const std::uint64_t significand : kEdgeSignificands) values.push_back({Value(negative, exponent, significand), {}});
        for (std::size_t i = 0; i < kOddCount; ++i) values.push_back({OddEncoding(i, negative), {}});
    }
    return values;
}

// Products (or quotients) whose exact value lies on each edge: the edge operand times a scaler,
// either at once (it may be denormal) or split into two normal operands.
void ProductsOnEdges(std::vector<Operands>& pairs, bool divide)
{
    std::size_t n = 0;
    for (const int exponent : kEdgeExponents)
        for (const std::uint64_t significand : kEdgeSignificands)
            for (const std::uint64_t scaler : kScalers)
                for (const int split : {0, exponent / 2}) {
                    const bool negativeA = (n & 1) != 0;
                    const bool negativeB = (n++ & 2) != 0;
                    const int other = divide ? -split : split;
                    pairs.push_back({Value(negativeA, exponent - split, significand), Value(negativeB, other, scaler)});
                    if (divide) pairs.push_back({Value(negativeA, exponent - split, scaler), Value(negativeB, other, significand)});
                }
}

// Sums on each edge: a second operand at the same exponent (cancellation), just below
// (carries), and one ulp, half an ulp or less below the first's last place (rounding).
void SumsOnEdges(std::vector<Operands>& pairs)
{
    std::size_t n = 0;
    for (const int exponent : kEdgeExponents)
        for (const std::uint64_t significand : kEdgeSignificands)
            for (const std::uint64_t scaler : kScalers)
                for (const int below : {0, 1, 63, 64, 65, 66, 128})
                    for (const bool opposite : {false, true}) {
                        const bool negative = (n++ & 1) != 0;
                        pairs.push_back({Value(negative, exponent, significand), Value(negative != opposite, exponent - below, scaler)});
                    }
}

// Every odd encoding, and the values beside it, on either side of every other.
void OddPairs(std::vector<Operands>& pairs)
{
    for (std::size_t i = 0; i < kOddCount; ++i)
        for (std::size_t j = 0; j < kOddCount; ++j)
            for (const int signs : {0, 1, 2, 3}) pairs.push_back({OddEncoding(i, signs & 1), OddEncoding(j, signs & 2)});
}

std::vector<Operands> IntegerEdges()
{
    std::vector<Operands> integers;
    for (int bits = 0; bits < 64; ++bits)
        for (const std::uint64_t value : {(std::uint64_t{1} << bits) - 1, std::uint64_t{1} << bits, (std::uint64_t{1} << bits) + 1})
            for (const bool negate : {false, true})
                for (const bool narrow : {false, true}) {
                    const std::uint64_t signedValue = negate ? 0 - value : value;
                    integers.push_back({{}, {}, narrow ? signedValue & 0xFFFFFFFF : signedValue, narrow});
                }
    return integers;
}

// Bits of a single or double: every exponent field next to an edge, with the smallest and
// largest fractions and a tie's.
std::vector<Operands> BinaryFormatEdges(int fractionBits, int signBit, std::initializer_list<std::uint64_t> fields)
{
    const std::uint64_t top = std::uint64_t{1} << (fractionBits - 1);
    std::vector<Operands> values;
    for (const std::uint64_t field : fields)
        for (const std::uint64_t fraction : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, top - 1, top, top + 1, 2 * top - 1})
            for (const std::uint64_t sign : {std::uint64_t{0}, std::uint64_t{1}})
                values.push_back({{}, {}, (sign << signBit) | (field << fractionBits) | fraction});
    return values;
}

std::vector<Operands> Edges(Operation operation)
{
    std::vector<Operands> operands;
    switch (operation) {
    case Operation::kAdd:
    case Operation::kSubtract: SumsOnEdges(operands); OddPairs(operands); break;
    case Operation::kMultiply: ProductsOnEdges(operands, false); OddPairs(operands); break;
    case Operation::kDivide: ProductsOnEdges(operands, true); OddPairs(operands); break;
    case Operation::kCompare: {
        OddPairs(operands);
        const std::vector<Operands> values = EdgeValues();
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            const SoftExtended a = values[i].a;
            for (const SoftExtended b : {a, -a, values[i + 1].a}) operands.push_back({a, b});
        }
        break;
    }
    case Operation::kSqrt:
    case Operation::kToDouble:
        operands = EdgeValues();
        for (Operands& o : operands) o.b = o.a;
        break;
    case Operation::kFromInteger: operands = IntegerEdges(); break;
    case Operation::kFromFloat: operands = BinaryFormatEdges(23, 31, {0, 1, 2, 0x7E, 0x7F, 0x80, 0xFE, 0xFF}); break;
    case Operation::kFromDouble: operands = BinaryFormatEdges(52, 63, {0, 1, 2, 0x3FE, 0x3FF, 0x400, 0x7FE, 0x7FF}); break;
    }
    return operands;
}

// Each trial's results into the outcome: the hash of ours, and the first difference.
class Tally {
public:
    explicit Tally(Operation operation) : operation_(operation) {}
    void Add(const Trial& trial)
    {
        ++outcome_.operations;
        hash_.Add(trial.ours[0]);
        hash_.Add(trial.ours[1]);
        if (trial.compared && (trial.ours[0] != trial.theirs[0] || trial.ours[1] != trial.theirs[1])) {
            if (outcome_.differences++ == 0)
                outcome_.firstDifference = std::string(Name(operation_)) + " " + Describe(trial) + ": ours " +
                                           Hex(trial.ours[0]) + ":" + Hex(trial.ours[1]) + ", x87 " +
                                           Hex(trial.theirs[0]) + ":" + Hex(trial.theirs[1]);
        }
    }
    Outcome Result()
    {
        outcome_.hash = hash_.value;
        return outcome_;
    }

private:
    Operation operation_;
    Hash hash_;
    Outcome outcome_;
};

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
    Tally tally(operation);
    for (std::uint64_t i = 0; i < count; ++i) tally.Add(Evaluate(operation, Draw(operation, random)));
    return tally.Result();
}

Outcome RunEdges(Operation operation)
{
    Tally tally(operation);
    for (const Operands& operands : Edges(operation)) tally.Add(Evaluate(operation, operands));
    return tally.Result();
}

}  // namespace marbeto::differential
