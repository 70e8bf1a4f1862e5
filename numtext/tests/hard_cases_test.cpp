// SPDX-License-Identifier: GPL-3.0-or-later
// Cases that decide the last shown digit: values whose 16th to 18th digits lie next to 500,
// and decimal texts that a division by the exact power of ten reads differently from a
// multiplication by its rounded reciprocal.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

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
    const bool carried = RoundDigits(digits, 18, false) | RoundDigits(digits, 15, true);
    if (carried) return "10";
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits.size() == 1 ? digits : digits.substr(0, 1) + "," + digits.substr(1);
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
            double x = 0;
            std::from_chars(text.data(), text.data() + text.size(), x);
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

}  // namespace
}  // namespace marbeto
