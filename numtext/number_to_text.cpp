// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a double as the display shows it: 15 significant digits, fixed or scientific.

#include "numtext/number_to_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

constexpr int kLeadingDigits = 18;
constexpr int kShownDigits = 15;

struct Decimal {
    char digits[kLeadingDigits];
    int count;     // significant digits kept, no trailing zeros
    int exponent;  // value = 0.d1d2... * 10^exponent
};

// The 18 leading significant digits of a finite, non-zero magnitude, correctly rounded.
Decimal LeadingDigits(double magnitude)
{
    char text[40];
    // "d.ddddddddddddddddde[+-]x": one digit, the point, 17 digits, the exponent.
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                   kLeadingDigits - 1).ptr;
    Decimal d{};
    d.digits[0] = text[0];
    for (int i = 1; i < kLeadingDigits; ++i) d.digits[i] = text[i + 1];
    int exponent = 0;
    std::from_chars(text + kLeadingDigits + 2 + (text[kLeadingDigits + 2] == '+'), end, exponent);
    d.exponent = exponent + 1;
    d.count = kLeadingDigits;
    return d;
}

// Rounds to 15 digits, half up in magnitude, then drops trailing zeros.
void RoundToShown(Decimal& d)
{
    d.count = kShownDigits;
    if (d.digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The text is built on the stack: at most 22 characters, with room for a separator of 4 bytes.
class Writer {
public:
    void Put(char c) { text_[size_++] = c; }
    void Put(const char* chars, int count)
    {
        std::copy_n(chars, count, text_ + size_);
        size_ += count;
    }
    void Put(const std::string& s) { Put(s.data(), static_cast<int>(s.size())); }
    void Zeros(int count)
    {
        std::fill_n(text_ + size_, count, '0');
        size_ += count;
    }
    void Exponent(int value) { size_ = std::to_chars(text_ + size_, text_ + sizeof text_, value).ptr - text_; }
    std::string Text() const { return std::string(text_, text_ + size_); }

private:
    char text_[32];
    int size_ = 0;
};

void WriteScientific(Writer& out, const Decimal& d)
{
    out.Put(d.digits[0]);
    if (d.count > 1) {
        out.Put(DecimalSeparator());
        out.Put(d.digits + 1, d.count - 1);
    }
    out.Put('E');
    out.Exponent(d.exponent - 1);
}

void WriteFixed(Writer& out, const Decimal& d)
{
    if (d.exponent <= 0) {
        out.Put('0');
        out.Put(DecimalSeparator());
        out.Zeros(-d.exponent);
        out.Put(d.digits, d.count);
        return;
    }
    if (d.count <= d.exponent) {
        out.Put(d.digits, d.count);
        out.Zeros(d.exponent - d.count);
        return;
    }
    out.Put(d.digits, d.exponent);
    out.Put(DecimalSeparator());
    out.Put(d.digits + d.exponent, d.count - d.exponent);
}

}  // namespace

std::string NumberToText(double x)
{
    if (x == 0) return "0";
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

    Decimal d = LeadingDigits(std::fabs(x));
    RoundToShown(d);

    Writer out;
    if (x < 0) out.Put('-');
    if (d.exponent > kShownDigits || d.exponent < -3)
        WriteScientific(out, d);
    else
        WriteFixed(out, d);
    return out.Text();
}

}  // namespace marbeto
