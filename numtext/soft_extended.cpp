// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marbeto {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr int kMinExponent = 1 - SoftExtended::kBias;  // of the smallest normal, and of denormals
constexpr SoftExtended kDefaultNaN = SoftExtended::FromBits(0xFFFF, kIntegerBit | kQuietBit);

std::uint64_t High(Wide w) { return static_cast<std::uint64_t>(w >> 64); }
std::uint64_t Low(Wide w) { return static_cast<std::uint64_t>(w); }

// A finite value taken apart: magnitude = significand * 2^(exponent - 63), the significand
// normalised (integer bit set) even for denormals, whose exponent then lies below the normal range.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

bool IsNaN(SoftExtended x) { return !IsFinite(x) && x.Significand() != kIntegerBit; }
bool IsInfinity(SoftExtended x) { return !IsFinite(x) && x.Significand() == kIntegerBit; }
bool IsZero(SoftExtended x) { return x.Significand() == 0; }
bool IsNegative(SoftExtended x) { return (x.SignExponent() & SoftExtended::kSignBit) != 0; }

Unpacked Unpack(SoftExtended x)
{
    const int field = x.SignExponent() & SoftExtended::kMaxExponent;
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
Wide ShiftRightJam(Wide w, int count)
{
    if (count == 0) return w;
    if (count >= 128) return w != 0;
    return (w >> count) | Wide{(w << (128 - count)) != 0};
}

// Rounds (significand + extra / 2^64) * 2^(exponent - 63) to the format: denormalised first
// when it is below the normal range, so that it is rounded once, at its own precision.
SoftExtended RoundAndPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra)
{
    int field = exponent + SoftExtended::kBias;
    if (field >= SoftExtended::kMaxExponent) return Infinity(negative);
    if (field <= 0) {
        const Wide w = ShiftRightJam((Wide{significand} << 64) | extra, 1 - field);
        significand = High(w);
        extra = Low(w);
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
    const Wide big = Wide{a.significand} << 64;
    const Wide small = ShiftRightJam(Wide{b.significand} << 64, std::min(a.exponent - b.exponent, 128));
    int exponent = a.exponent;
    Wide sum = 0;
    if (!subtract) {
        sum = big + small;
        if (sum < big) {  // carried out of 128 bits
            sum = ShiftRightJam(sum, 1) | (Wide{1} << 127);
            ++exponent;
        }
    } else {
        sum = big - small;
        if (sum == 0) return Zero(false);
        const int shift = High(sum) ? std::countl_zero(High(sum)) : 64 + std::countl_zero(Low(sum));
        sum <<= shift;
        exponent -= shift;
    }
    return RoundAndPack(a.negative, exponent, High(sum), Low(sum));
}

SoftExtended Add(SoftExtended a, SoftExtended b, bool negateB)
{
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    const bool negativeB = IsNegative(b) != negateB;
    if (IsInfinity(a)) return IsInfinity(b) && IsNegative(a) != negativeB ? kDefaultNaN : a;
    if (IsInfinity(b)) return Infinity(negativeB);
    if (IsZero(a) && IsZero(b)) return Zero(IsNegative(a) && negativeB);
    if (IsZero(b)) return a;
    if (IsZero(a)) return negateB ? -b : b;
    Unpacked ua = Unpack(a);
    Unpacked ub = Unpack(b);
    ub.negative = negativeB;
    return AddMagnitudes(ua, ub, ua.negative != ub.negative);
}

// The square root of a 128-bit integer, rounded down, and its remainder.
void IntegerSquareRoot(Wide radicand, std::uint64_t& root, Wide& remainder)
{
    // A double estimate, one Newton step, then exact correction by at most a few units.
    const double estimate = std::sqrt(static_cast<double>(radicand));
    Wide r = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    if (r == 0) r = 1;
    r = (r + radicand / r) >> 1;
    if (r > ~std::uint64_t{0}) r = ~std::uint64_t{0};
    while (r * r > radicand) --r;
    while (r < ~std::uint64_t{0} && (r + 1) * (r + 1) <= radicand) ++r;
    root = static_cast<std::uint64_t>(r);
    remainder = radicand - r * r;
}

}  // namespace

SoftExtended SoftExtended::FromInteger(long value)
{
    if (value == 0) return SoftExtended();
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const SoftExtended x = FromParts(magnitude, 0);
    return value < 0 ? -x : x;
}

SoftExtended SoftExtended::FromDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        // A signalling NaN is quieted on loading, as the x87 does.
        return Signed(negative, kMaxExponent, fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | (fraction << 11));
    }
    if (field == 0) {
        if (fraction == 0) return Zero(negative);
        const SoftExtended x = FromParts(fraction, -1074);
        return negative ? -x : x;
    }
    return Signed(negative, static_cast<std::uint16_t>(field - 1023 + kBias), kIntegerBit | (fraction << 11));
}

SoftExtended::operator double() const
{
    const std::uint64_t sign = static_cast<std::uint64_t>(IsNegative(*this)) << 63;
    if (IsNaN(*this))
        return std::bit_cast<double>(sign | (std::uint64_t{0xFFF} << 51) | ((significand_ >> 11) & ((std::uint64_t{1} << 51) - 1)));
    if (IsInfinity(*this)) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (IsZero(*this)) return std::bit_cast<double>(sign);

    const Unpacked u = Unpack(*this);
    if (u.exponent > 1023) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    // Bits below the double's last place: 11 for normal doubles, more for subnormal ones.
    const int drop = u.exponent >= -1022 ? 11 : -1011 - u.exponent;
    if (drop > 64) return std::bit_cast<double>(sign);
    const Wide w = Wide{u.significand} << (64 - drop);
    std::uint64_t kept = High(w);
    const std::uint64_t rest = Low(w);
    if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1))) ++kept;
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
    if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
    const bool negative = IsNegative(a) != IsNegative(b);
    if (IsInfinity(a) || IsInfinity(b)) return IsZero(a) || IsZero(b) ? kDefaultNaN : Infinity(negative);
    if (IsZero(a) || IsZero(b)) return Zero(negative);
    const Unpacked ua = Unpack(a);
    const Unpacked ub = Unpack(b);
    Wide product = Wide{ua.significand} * ub.significand;
    int exponent = ua.exponent + ub.exponent + 1;
    if (!(High(product) & kIntegerBit)) {
        product <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, High(product), Low(product));
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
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
    const Wide dividend = Wide{ua.significand} << (smaller ? 64 : 63);
    const std::uint64_t quotient = static_cast<std::uint64_t>(dividend / ub.significand);
    const Wide next = (dividend - Wide{quotient} * ub.significand) << 64;
    const std::uint64_t more = static_cast<std::uint64_t>(next / ub.significand);
    const bool exact = next == Wide{more} * ub.significand;
    return RoundAndPack(negative, ua.exponent - ub.exponent - (smaller ? 1 : 0), quotient, more | !exact);
}

SoftExtended Sqrt(SoftExtended x)
{
    if (IsNaN(x)) return PropagateNaN(x, x);
    if (IsZero(x)) return x;
    if (IsNegative(x)) return kDefaultNaN;
    if (IsInfinity(x)) return x;
    const Unpacked u = Unpack(x);
    // An even power of two outside, a radicand in [2^126, 2^128) inside.
    const bool odd = (u.exponent & 1) != 0;
    std::uint64_t root = 0;
    Wide remainder = 0;
    IntegerSquareRoot(Wide{u.significand} << (odd ? 64 : 63), root, remainder);
    // A square root is never exactly halfway: above half when the remainder exceeds the root.
    const std::uint64_t extra = remainder == 0 ? 0 : remainder > root ? 0xC000000000000000 : 0x4000000000000000;
    return RoundAndPack(false, odd ? (u.exponent - 1) / 2 : u.exponent / 2, root, extra);
}

std::partial_ordering SoftExtended::Compare(SoftExtended a, SoftExtended b)
{
    if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
    if (IsZero(a) && IsZero(b)) return std::partial_ordering::equivalent;
    const bool negativeA = IsNegative(a);
    if (negativeA != IsNegative(b)) return negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
    // Canonical encodings order as (exponent field, significand); negatives the other way round.
    const auto key = [](SoftExtended x) {
        return (Wide{static_cast<std::uint64_t>(x.SignExponent() & kMaxExponent)} << 64) | x.Significand();
    };
    const Wide ka = key(a);
    const Wide kb = key(b);
    if (ka == kb) return std::partial_ordering::equivalent;
    return (ka < kb) != negativeA ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace marbeto
