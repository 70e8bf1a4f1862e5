// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the display text as a number, formed in extended and rounded once to double.

#include "numtext/text_to_number.h"

#include <cstdint>

#include "numtext/decimal_separator.h"
#include "numtext/extended.h"
#include "numtext/powers_of_ten.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

constexpr std::int64_t kLargestFinitePower = 4932;
constexpr int kExponentLimit = 500;

// 10^n in extended for 0 <= n <= kLargestFinitePower.
Extended PowerOfTen(std::int64_t n)
{
    Extended power = powers::kSmall[n % 32];
    n /= 32;
    for (const Extended large : powers::kLarge) {
        if (n & 1) power *= large;
        n >>= 1;
    }
    return power;
}

// m * 10^n, each step rounded to extended; false when it overflows (an underflow ends at zero).
bool Scale(Extended& m, std::int64_t n)
{
    if (m == 0) return true;
    if (n > kLargestFinitePower) return false;  // m is at least 1
    if (n >= 0) {
        if (n > 0) m *= PowerOfTen(n);
        return IsFinite(m);
    }
    std::int64_t remaining = -n;
    // Divide in finite steps so that a tiny value underflows to zero instead of overflowing.
    while (remaining > kLargestFinitePower && m != 0) {
        m /= powers::kLarge[7];
        remaining -= 4096;
    }
    if (m != 0) m /= PowerOfTen(remaining);
    return IsFinite(m);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits read so far, as m = m * 10 + digit with each step rounded to extended. While m
// stays below 2^64 every step is exact, so it is kept as an integer until then. Once m has
// overflowed to infinity it stays there, so further digits cost no arithmetic (on the x87,
// arithmetic on infinity is slow).
class Mantissa {
public:
    void Append(int digit)
    {
        if (!extended_) {
            const auto unsignedDigit = static_cast<std::uint64_t>(digit);
            if (whole_ <= (~std::uint64_t{0} - unsignedDigit) / 10) {
                whole_ = whole_ * 10 + unsignedDigit;
                return;
            }
            extended_ = true;
            value_ = MakeExtended(whole_, 0);
        }
        if (overflowed_) return;
        value_ = value_ * 10;
        value_ = value_ + digit;
        overflowed_ = !IsFinite(value_);
    }
    Extended Value() const { return extended_ ? value_ : MakeExtended(whole_, 0); }

private:
    std::uint64_t whole_ = 0;
    bool extended_ = false;
    bool overflowed_ = false;
    Extended value_ = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c)
    {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool Take(std::string_view s)
    {
        if (text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    bool TakeSign(bool& negative)
    {
        if (Take('-')) return negative = true;
        return Take('+');
    }
    void SkipBlanks()
    {
        while (Take(' ')) {}
    }
    // Appends digits to m; returns how many were taken.
    std::int64_t TakeDigits(Mantissa& m)
    {
        std::int64_t count = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            m.Append(text_[pos_++] - '0');
            ++count;
        }
        return count;
    }
    // Exponent digits are taken only while the magnitude is below the limit.
    int TakeExponentDigits()
    {
        int magnitude = 0;
        while (magnitude < kExponentLimit && !AtEnd() && IsDigit(text_[pos_]))
            magnitude = magnitude * 10 + (text_[pos_++] - '0');
        return magnitude;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The extended value of text, or nothing when text is not a number.
bool ReadExtended(std::string_view text, Extended& value)
{
    Reader in(text);
    in.SkipBlanks();
    bool negative = false;
    in.TakeSign(negative);

    Mantissa digits;
    const std::int64_t integerDigits = in.TakeDigits(digits);
    const bool hasSeparator = in.Take(DecimalSeparator());
    const std::int64_t fractionDigits = hasSeparator ? in.TakeDigits(digits) : 0;
    if (integerDigits == 0 && !hasSeparator) return false;

    int exponent = 0;
    if (in.Take('E') || in.Take('e')) {
        bool negativeExponent = false;
        in.TakeSign(negativeExponent);
        exponent = in.TakeExponentDigits();
        if (negativeExponent) exponent = -exponent;
    }
    in.SkipBlanks();
    if (!in.AtEnd()) return false;

    Extended mantissa = digits.Value();
    if (!Scale(mantissa, exponent - fractionDigits)) return false;
    value = negative ? -mantissa : mantissa;
    return true;
}

}  // namespace

double TextToNumber(std::string_view text)
{
    Extended value = 0;
    if (!ReadExtended(text, value))
        throw EConvertError::InvalidFloat(text);
    return RoundToDouble(value);
}

}  // namespace marbeto
