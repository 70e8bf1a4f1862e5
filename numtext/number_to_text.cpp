#include "numtext/number_to_text.h"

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

void AppendScientific(std::string& out, const Decimal& d)
{
    out += d.digits[0];
    if (d.count > 1) {
        out += DecimalSeparator();
        out.append(d.digits + 1, d.count - 1);
    }
    out += 'E';
    char exponent[8];
    out.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, d.exponent - 1).ptr);
}

void AppendFixed(std::string& out, const Decimal& d)
{
    if (d.exponent <= 0) {
        out += '0';
        out += DecimalSeparator();
        out.append(-d.exponent, '0');
        out.append(d.digits, d.count);
        return;
    }
    if (d.count <= d.exponent) {
        out.append(d.digits, d.count);
        out.append(d.exponent - d.count, '0');
        return;
    }
    out.append(d.digits, d.exponent);
    out += DecimalSeparator();
    out.append(d.digits + d.exponent, d.count - d.exponent);
}

}  // namespace

std::string NumberToText(double x)
{
    if (x == 0) return "0";
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

    Decimal d = LeadingDigits(std::fabs(x));
    RoundToShown(d);

    std::string out;
    out.reserve(24);
    if (x < 0) out += '-';
    if (d.exponent > kShownDigits || d.exponent < -3)
        AppendScientific(out, d);
    else
        AppendFixed(out, d);
    return out;
}

}  // namespace marbeto
