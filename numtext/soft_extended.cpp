// SPDX-License-Identifier: GPL-3.0-or-later
// The extended format computed with integers, bit for bit as the x87 computes it.

#include "numtext/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numtext/uint128.h"

namespace marbeto {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr int kMinExponent = 1 - SoftExtended::kBias;  // of the smallest normal, and of denormals
constexpr SoftExtended kDefaultNaN = SoftExtended::FromBits(0xFFFF, kIntegerBit | kQuietBit);

// A finite value taken apart: magnitude = significand * 2^(exponent - 63), the significand
// normalised (integer bit set) even for denormals, whose exponent then lies below the normal range.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

int ExponentField(SoftExtended x) { return x.SignExponent() & SoftExtended::kMaxExponent; }
bool IsNegative(SoftExtended x) { return (x.SignExponent() & SoftExtended::kSignBit) != 0; }
// Unnormals, pseudo-zeros, pseudo-infinities and pseudo-NaNs.
bool IsInvalidEncoding(SoftExtended x) { return ExponentField(x) != 0 && !(x.Significand() & kIntegerBit); }
bool IsNaN(SoftExtended x) { return ExponentField(x) == SoftExtended::kMaxExponent && x.Significand() > kIntegerBit; }
bool IsInfinity(SoftExtended x) { return ExponentField(x) == SoftExtended::kMaxExponent && x.Significand() == kIntegerBit; }
bool IsZero(SoftExtended x) { return ExponentField(x) == 0 && x.Significand() == 0; }

// A pseudo-denormal as the x87 computes it: the normal number with exponent field 1.
SoftExtended Canonical(SoftExtended x)
{
    if (ExponentField(x) != 0 || !(x.Significand() & kIntegerBit)) return x;
    return SoftExtended::FromBits(static_cast<std::uint16_t>(x.SignExponent() | 1), x.Significand());
}

Unpacked Unpack(SoftExtended x)
{
    const int field = ExponentField(x);
    const int shift = std::countl_zero(x.Significand());
    return {IsNegative(x), (field == 0 ? kMinExponent : field - SoftExtended::kBias) - shift,
            x.Significand() << shift};
}

SoftExtended Signed(bool negative, std::uint16_t exponentField, std::uint64_t significand)
{
    return SoftExtended::FromBits(static_cast<std::uint16_t>(exponentField | (negative ? SoftExtended::kSignBit : 0)),
                                  significand);
}

SoftExtended Zero(bool negative) { return Signed(negative, 0, 0); }
SoftExtended Infinity(bool negative) { return Signed(negative, SoftExtended::kMaxExponent, kIntegerBit); }

// Shifts right by count, keeping in the lowest bit whether anything non-zero was shifted out.
Uint128 ShiftRightJam(Uint128 w, int count)
{
    if (count == 0) return w;
    if (count >= 128) return {0, w != Uint128{}};
    const Uint128 kept = w >> count;
    return {kept.high, kept.low | ((w << (128 - count)) != Uint128{})};
}

// Rounds (significand + extra / 2^64) * 2^(exponent - 63) to the format: denormalised first
// when it is below the normal range, so that it is rounded once, at its own precision.
SoftExtended RoundAndPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra)
{
    int field = exponent + SoftExtended::kBias;
    if (field >= SoftExtended::kMaxExponent) return Infinity(negative);
    if (field <= 0) {
        const Uint128 w = ShiftRightJam({significand, extra}, 1 - field);
        significand = w.high;
        extra = w.low;
        field = 0;
    }
    const bool half = (extra & kIntegerBit) != 0;
    const bool rest = (extra << 1) != 0;
    if (half && (rest || (significand & 1))) {
        if (++significand == 0) {
            significand = kIntegerBit;
            ++field;
        }
    }
    if (field == 0 && (significand & kIntegerBit)) field = 1;  // a denormal rounded up to the smallest normal
    if (field >= SoftExtended::kMaxExponent) return Infinity(negative);
    return Signed(negative, static_cast<std::uint16_t>(field), significand);
}

// As the x87: of two NaNs the larger significand (so a quiet one before a signalling one),
// the positive one when they are equal; the result quieted.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b)
{
    const auto quiet = [](SoftExtended x) { return SoftExtended::FromBits(x.SignExponent(), x.Significand() | kQuietBit); };
    if (!IsNaN(a)) return quiet(b);
    if (!IsNaN(b)) return quiet(a);
    if (a.Significand() != b.Significand()) return quiet(a.Significand() > b.Significand() ? a : b);
    return quiet(IsNegative(a) ? b : a);
}

SoftExtended AddMagnitudes(Unpacked a, Unpacked b, bool subtract)
{
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        std::swap(a, b);  // the sign is the larger magnitude's
    }
    const Uint128 big{a.significand, 0};
    const Uint128 small = ShiftRightJam({b.significand, 0}, std::min(a.exponent - b.exponent, 128));
    int exponent = a.exponent;
    Uint128 sum;
    if (!subtract) {
        sum = big + small;
        if (sum < big) {  // carried out of 128 bits
            sum = ShiftRightJam(sum, 1);
            sum.high |= kIntegerBit;
            ++exponent;
        }
    } else {
        sum = big - small;
        if (sum == Uint128{}) return Zero(false);
        const int shift = CountlZero(sum);
        sum = sum << shift;
        exponent -= shift;
    }
    return RoundAndPack(a.negative, exponent, sum.high, sum.low);
}

SoftExtended Add(SoftExtended a, SoftExtended b, bool negateB)
{
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) return kDefaultNaN;
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    const bool negativeB = IsNegative(b) != negateB;
    if (IsInfinity(a)) return IsInfinity(b) && IsNegative(a) != negativeB ? kDefaultNaN : a;
    if (IsInfinity(b)) return Infinity(negativeB);
    if (IsZero(a) && IsZero(b)) return Zero(IsNegative(a) && negativeB);
    if (IsZero(b)) return Canonical(a);
    if (IsZero(a)) return Canonical(negateB ? -b : b);
    Unpacked ua = Unpack(a);
    Unpacked ub = Unpack(b);
    ub.negative = negativeB;
    return AddMagnitudes(ua, ub, ua.negative != ub.negative);
}

// The square root of a radicand in [2^126, 2^128), rounded down, and its remainder.
void IntegerSquareRoot(Uint128 radicand, std::uint64_t& root, Uint128& remainder)
{
    // A double estimate from the high word, one Newton step, then exact correction by a unit or two.
    const double estimate = std::sqrt(static_cast<double>(radicand.high)) * 0x1p32;
    std::uint64_t r = estimate >= 0x1p64 ? kAllOnes : static_cast<std::uint64_t>(estimate);
    const std::uint64_t quotient = radicand.high >= r ? kAllOnes : Divide(radicand, r).quotient;
    r = (r >> 1) + (quotient >> 1) + (r & quotient & 1);
    while (Multiply(r, r) > radicand) --r;
    while (r < kAllOnes && Multiply(r + 1, r + 1) <= radicand) ++r;
    root = r;
    remainder = radicand - Multiply(r, r);
}

// A single or double from its bits, never through the processor's conversions, some of which
// (RISC-V's) replace a NaN by their own. A signalling NaN is quieted, as the x87 loads it.
template <int kFractionBits, int kExponentBits>
SoftExtended FromBinaryFormat(std::uint64_t bits)
{
    constexpr int kMaxField = (1 << kExponentBits) - 1;
    constexpr int kFormatBias = kMaxField >> 1;
    const bool negative = ((bits >> (kFractionBits + kExponentBits)) & 1) != 0;
    const int field = static_cast<int>((bits >> kFractionBits) & kMaxField);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    if (field == kMaxField) {
        return Signed(negative, SoftExtended::kMaxExponent,
                      fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << (63 - kFractionBits)));
    }
    if (field == 0) {
        if (fraction == 0) return Zero(negative);
        const SoftExtended x = SoftExtended::FromParts(fraction, 1 - kFormatBias - kFractionBits);
        return negative ? -x : x;
    }
    return Signed(negative, static_cast<std::uint16_t>(field - kFormatBias + SoftExtended::kBias),
                  kIntegerBit | (fraction << (63 - kFractionBits)));
}

}  // namespace

SoftExtended SoftExtended::FromInteger(std::int64_t value)
{
    if (value == 0) return SoftExtended();
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const SoftExtended x = FromParts(magnitude, 0);
    return value < 0 ? -x : x;
}

SoftExtended SoftExtended::FromFloat(float value) { return FromBinaryFormat<23, 8>(std::bit_cast<std::uint32_t>(value)); }

SoftExtended SoftExtended::FromDouble(double value) { return FromBinaryFormat<52, 11>(std::bit_cast<std::uint64_t>(value)); }

SoftExtended::operator double() const
{
    const std::uint64_t sign = static_cast<std::uint64_t>(IsNegative(*this)) << 63;
    if (IsInvalidEncoding(*this)) return std::bit_cast<double>(std::uint64_t{0xFFF8} << 48);  // the default NaN
    if (IsNaN(*this))
        return std::bit_cast<double>(sign | (std::uint64_t{0xFFF} << 51) | ((significand_ >> 11) & ((std::uint64_t{1} << 51) - 1)));
    if (IsInfinity(*this)) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (IsZero(*this)) return std::bit_cast<double>(sign);

    const Unpacked u = Unpack(*this);
    if (u.exponent > 1023) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    // Bits below the double's last place: 11 for normal doubles, more for subnormal ones.
    const int drop = u.exponent >= -1022 ? 11 : -1011 - u.exponent;
    if (drop > 64) return std::bit_cast<double>(sign);
    const Uint128 w = Uint128{0, u.significand} << (64 - drop);
    std::uint64_t kept = w.high;
    if (w.low > kIntegerBit || (w.low == kIntegerBit && (kept & 1))) ++kept;
    // A carry into the next binade moves the exponent field up by itself, and a subnormal
    // rounded up to 2^-1022 becomes the smallest normal.
    const std::uint64_t field = u.exponent >= -1022 ? static_cast<std::uint64_t>(u.exponent + 1022) : 0;
    const std::uint64_t bits = (field << 52) + kept;
    if (bits >= (std::uint64_t{0x7FF} << 52)) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    return std::bit_cast<double>(sign | bits);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }

SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) return kDefaultNaN;
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (IsInfinity(a) || IsInfinity(b)) return IsZero(a) || IsZero(b) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    Uint128 product = Multiply(ua.significand, ub.significand);
    int exponent = ua.exponent + ub.exponent + 1;
    if (!(product.high & kIntegerBit)) {
        product = product << 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, product.high, product.low);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b)) return kDefaultNaN;
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (IsInfinity(a)) return IsInfinity(b) ? kDefaultNaN : Infinity(negative);
    if (IsInfinity(b)) return Zero(negative);
    if (IsZero(b)) return IsZero(a) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a)) return Zero(negative);
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    // 64 quotient bits from the first division, 64 more from the second, then the remainder.
    const bool smaller = ua.significand < ub.significand;
    const Uint128 dividend = Uint128{ua.significand, 0} >> (smaller ? 0 : 1);
    const QuotientRemainder first = Divide(dividend, ub.significand);
    const QuotientRemainder second = Divide({first.remainder, 0}, ub.significand);
    return RoundAndPack(negative, ua.exponent - ub.exponent - (smaller ? 1 : 0), first.quotient,
                        second.quotient | (second.remainder != 0));
}

SoftExtended Sqrt(SoftExtended x)
{
    if (IsInvalidEncoding(x)) return kDefaultNaN;
    if (IsNaN(x)) return PropagateNaN(x, x);
    if (IsZero(x)) return x;
    if (IsNegative(x)) return kDefaultNaN;
    if (IsInfinity(x)) return x;
    const Unpacked u = Unpack(x);
    // An even power of two outside, a radicand in [2^126, 2^128) inside.
    const bool odd = (u.exponent & 1) != 0;
    std::uint64_t root = 0;
    Uint128 remainder;
    IntegerSquareRoot(Uint128{u.significand, 0} >> (odd ? 0 : 1), root, remainder);
    // A square root is never exactly halfway: above half when the remainder exceeds the root.
    const std::uint64_t extra = remainder == Uint128{} ? 0
                                : remainder > Uint128{0, root} ? 0xC000000000000000
                                                               : 0x4000000000000000;
    return RoundAndPack(false, odd ? (u.exponent - 1) / 2 : u.exponent / 2, root, extra);
}

std::partial_ordering SoftExtended::Compare(SoftExtended a, SoftExtended b)
{
    if (IsInvalidEncoding(a) || IsInvalidEncoding(b) || IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
    if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
    const bool negativeA = IsNegative(a);
    if (negativeA != IsNegative(b)) return negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
    // Canonical encodings order as (exponent field, significand); negatives the other way round.
    const auto key = [](SoftExtended x) { return Uint128{static_cast<std::uint64_t>(ExponentField(Canonical(x))), x.Significand()}; };
    const Uint128 ka = key(a);
    const Uint128 kb = key(b);
    if (ka == kb) return std::partial_ordering::equivalent;
    return (ka < kb) != negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace marbeto
