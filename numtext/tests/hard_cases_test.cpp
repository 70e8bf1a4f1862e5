// SPDX-License-Identifier: GPL-3.0-or-later
// Cases that decide the last shown digit: values whose 16th to 18th digits lie next to 500,
// decimal texts that a division by the exact power of ten reads differently from a
// multiplication by its rounded reciprocal, and mantissas on either side of 2^64, where
// reading leaves its exact integer path.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "comma_separator.h"
#include "numtext/decimal_separator.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace marbeto {
namespace {

class HardCases : public CommaSeparatorTest {};

// Rounds the digit string to count digits, half to even (as the correctly rounded 18 are);
// a carry out of the first digit is returned as true with digits "1000...".
bool RoundDigits(std::string& digits, std::size_t count, bool halfUp)
{
    const std::string rest = digits.substr(count);
    digits.resize(count);
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool tie = rest[0] == '5' && !above;
    if (!(above || (tie && (halfUp || (digits.back() - '0') % 2 == 1)))) return false;
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

// The text of x in [1, 10) by the long road: all its exact decimal digits, the 18 leading ones
// rounded to nearest, then those rounded half up to 15.
std::string WrittenLongHand(double x)
{
    char exact[80];
    const auto end = std::to_chars(exact, exact + sizeof exact, x, std::chars_format::fixed, 60).ptr;
    std::string digits = std::string(exact, 1) + std::string(exact + 2, end);
    // Two statements: the rounding to 18 digits must come first.
    const bool carriedAt18 = RoundDigits(digits, 18, false);
    const bool carriedAt15 = RoundDigits(digits, 15, true);
    if (carriedAt18 || carriedAt15) return "10";
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits.size() == 1 ? digits : digits.substr(0, 1) + "," + digits.substr(1);
}

// The double nearest a text with a point, read by the standard library in the classic locale
// (not every standard library the tests are built with reads doubles with std::from_chars).
double ReadWithPoint(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double x = 0;
    in >> x;
    return x;
}

TEST_F(HardCases, WritingRoundsEighteenLeadingDigitsThenFifteen)
{
    // Fractions past the 15th digit around one half: only 18 leading digits tell them apart.
    const char* const tails[] = {"494", "4949", "49499", "495", "4950001", "4951", "4955", "4959", "4989",
                                 "499", "4995", "49949", "4999", "49995", "5", "50001"};
    std::mt19937_64 random(2024);
    int checked = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string head = std::to_string(100000000000000 + random() % 900000000000000);
        for (const char* tail : tails) {
            const std::string text = head.substr(0, 1) + "." + head.substr(1) + tail;
            const double x = ReadWithPoint(text);
            SCOPED_TRACE(text);
            EXPECT_EQ(NumberToText(x), WrittenLongHand(x));
            ++checked;
        }
    }
    EXPECT_EQ(checked, 400 * 16);
}

TEST_F(HardCases, WritingRoundsTheEighteenDigitFormNotTheValue)
{
    // 3.05637047762489499902...: its 18 digits end in 500, so the 15 round up.
    EXPECT_EQ(NumberToText(3.056370477624895), "3,0563704776249");
    EXPECT_EQ(WrittenLongHand(3.056370477624895), "3,0563704776249");
}

TEST_F(HardCases, ReadingDividesByTheExactPowerOfTen)
{
    // Each expected double is the text's value rounded once to extended and then to double;
    // multiplying by a rounded 10^-k instead lands one double away.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0,0000000000000000000214497", 0x1.952c6275edca0p-66},
        {"0,000000000000000000000010055", 0x1.84fbe592122a9p-77},
        {"0,00000000000000880140327", 0x1.3d1a9de6f8c8dp-47},
        {"0,0000006759856406716963", 0x1.6aeac24edfabdp-21},
        {"0,0000737514", 0x1.3555f6775835ap-14},
        {"331,312106", 0x1.4b4fe62dc6e2ap+8},
        {"2089530514,739621520", 0x1.f22ed24af55f6p+30},
        {"1756106,0911968", 0x1.acbca1758ac6ap+20},
        {"0,0000000233362820241", 0x1.90ea0dc1c9ed0p-26},
        {"0,000000363067034036518074", 0x1.85d71b3cca1c6p-22},
        {"0,250708767036704", 0x1.00b9cc8cf8f63p-2},
        {"0,0000070474123452", 0x1.d8f19f46f1369p-18},
        {"737514E-10", 0x1.3555f6775835ap-14},
        {"250708767036704E-15", 0x1.00b9cc8cf8f63p-2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToNumber(c.text), c.value);
        EXPECT_EQ(TextToNumber(std::string("-") + c.text), -c.value);
    }
}

// The long-hand reading needs a 128-bit integer of the compiler's; 32-bit targets have none, and
// read with the same code that this checks on every 64-bit one.
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;

int BitLength(Wide x)
{
    int length = 0;
    for (; x != 0; x >>= 1) ++length;
    return length;
}

// numerator / denominator rounded to bits significant bits, ties to even, as significand *
// 2^exponent: exact integer arithmetic, for a numerator below 2^127 and a denominator below 2^64.
struct Binary {
    Wide significand;
    int exponent;
};

Binary RoundedQuotient(Wide numerator, Wide denominator, int bits)
{
    Wide remainder = 0;
    Wide divisor = 0;
    const auto quotient = [&](int shift) {
        const Wide n = shift >= 0 ? numerator << shift : numerator;
        divisor = shift >= 0 ? denominator : denominator << -shift;
        remainder = n % divisor;
        return n / divisor;
    };
    int shift = bits - (BitLength(numerator) - BitLength(denominator)) - 1;
    Wide q = quotient(shift);
    if (BitLength(q) < bits) q = quotient(++shift);
    if (2 * remainder > divisor || (2 * remainder == divisor && (q & 1) != 0)) ++q;
    if (BitLength(q) > bits) {  // carried up to 2^bits
        q >>= 1;
        --shift;
    }
    return {q, -shift};
}

// A positive integer rounded to 64 significant bits: the extended value of one step.
Wide RoundedToExtended(Wide x)
{
    const Binary rounded = RoundedQuotient(x, 1, 64);
    return rounded.exponent >= 0 ? rounded.significand << rounded.exponent : rounded.significand >> -rounded.exponent;
}

// The reading of an unsigned text of at most 20 digits, at most 19 of them after the comma,
// by the long road: the mantissa digit by digit, each step above 2^64 - 1 rounded to 64 bits;
// its quotient by 10^fraction digits rounded to 64 bits; that rounded to 53 bits.
double ReadLongHand(const std::string& text)
{
    Wide mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    for (const char c : text) {
        if (c == ',') {
            inFraction = true;
            continue;
        }
        const auto digit = static_cast<unsigned>(c - '0');
        const Wide exact = mantissa * 10 + digit;
        mantissa = exact <= ~std::uint64_t{0} ? exact : RoundedToExtended(RoundedToExtended(mantissa * 10) + digit);
        fractionDigits += inFraction;
    }
    if (mantissa == 0) return 0;
    Wide power = 1;
    for (int i = 0; i < fractionDigits; ++i) power *= 10;
    const Binary extended = RoundedQuotient(mantissa, power, 64);
    const Binary rounded = RoundedQuotient(extended.significand, 1, 53);
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(rounded.significand)),
                      rounded.exponent + extended.exponent);
}

TEST_F(HardCases, ReadingAroundTwoToTheSixtyFourMatchesTheLongHand)
{
    std::vector<std::string> texts = {
        "18446744073709551615", "18446744073709551616", "18446744073709551617",
        "18446744073709550591", "18446744073709550592", "18446744073709550593",  // 2^64 - 1024: a double tie
        "18446744073709553663", "18446744073709553664", "18446744073709553665",  // 2^64 + 2048
        "1844674407370955161,5", "1844674407370955161,6", "1844674407370955161,7",
        "1,8446744073709551615", "1,8446744073709551617", "9999999999999999999,9",
        "999999999999999999,9", "1234567890123456789,5", "99999999999999999999",
    };
    // 19- and 20-digit mantissas near 2^64 and across their range, the comma anywhere.
    std::mt19937_64 random(64);
    for (int i = 0; i < 3000; ++i) {
        const Wide mantissa = i % 3 == 0   ? (Wide{1} << 64) + random() % 20001 - 10000
                              : i % 3 == 1 ? Wide{10'000'000'000'000'000'000u} * (1 + random() % 8) + random()
                                           : 1'000'000'000'000'000'000 + random() % 9'000'000'000'000'000'000;
        std::string digits;
        for (Wide m = mantissa; m != 0; m /= 10) digits.insert(digits.begin(), static_cast<char>('0' + m % 10));
        const std::size_t comma = random() % digits.size();
        if (comma != 0) digits.insert(comma, ",");
        texts.push_back(digits);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(TextToNumber(text)), std::bit_cast<std::uint64_t>(ReadLongHand(text)));
        EXPECT_EQ(TextToNumber("-" + text), -ReadLongHand(text));
    }
    // Two roundings, as the x87 reads: 2^64 + 2049 goes to 2^64 + 2048 in extended, then ties
    // down to 2^64, where rounding once to double would go up.
    EXPECT_EQ(ReadLongHand("18446744073709553665"), 0x1p64);
    EXPECT_EQ(TextToNumber("18446744073709553665"), 0x1p64);
}

#endif  // __SIZEOF_INT128__

}  // namespace
}  // namespace marbeto
