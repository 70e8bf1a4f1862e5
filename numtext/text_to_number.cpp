#include "numtext/text_to_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "numtext/decimal_separator.h"
#include "numtext/extended.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// 10^0 .. 10^31; exact in extended up to 10^27, correctly rounded above.
constexpr Extended kSmallPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// 10^(32 * 2^i), correctly rounded.
constexpr Extended kLargePowers[] = {1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
constexpr std::int64_t kLargestFinitePower = 4932;
constexpr int kExponentLimit = 500;

// 10^n in extended for 0 <= n <= kLargestFinitePower.
Extended PowerOfTen(std::int64_t n)
{
    Extended power = kSmallPowers[n % 32];
    n /= 32;
    for (const Extended large : kLargePowers) {
        if (n & 1) power *= large;
        n >>= 1;
    }
    return power;
}

// m * 10^n, each step rounded to extended; an overflow ends at infinity, an underflow at zero.
Extended Scale(Extended m, std::int64_t n)
{
    if (m == 0 || n == 0) return m;
    if (n > kLargestFinitePower) return std::numeric_limits<Extended>::infinity();  // m is at least 1
    if (n > 0) return m * PowerOfTen(n);
    std::int64_t remaining = -n;
    // Divide in finite steps so that a tiny value underflows to zero instead of overflowing.
    while (remaining > kLargestFinitePower && m != 0) {
        m /= kLargePowers[7];
        remaining -= 4096;
    }
    return m == 0 ? m : m / PowerOfTen(remaining);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
    std::int64_t TakeDigits(Extended& m)
    {
        std::int64_t count = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            m = m * 10;
            m = m + (text_[pos_++] - '0');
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

    Extended mantissa = 0;
    const std::int64_t integerDigits = in.TakeDigits(mantissa);
    const bool hasSeparator = in.Take(DecimalSeparator());
    const std::int64_t fractionDigits = hasSeparator ? in.TakeDigits(mantissa) : 0;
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

    value = Scale(mantissa, exponent - fractionDigits);
    if (std::isinf(value)) return false;
    if (negative) value = -value;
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
