// SPDX-License-Identifier: GPL-3.0-or-later
// Writing numbers: 15 significant digits, fixed or scientific, with the separator in force.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "comma_separator.h"
#include "numtext/decimal_separator.h"
#include "numtext/number_to_text.h"

namespace marbeto {
namespace {

// Passes doubles to NumberToText and compares the whole text, so digits, sign, exponent form and
// separator are all checked at once. The expected texts of the table use a comma, which the base
// fixture has to put in force before each test. The last test replaces that separator and checks
// that both the fixed and the scientific form follow it.
class NumberToTextTest : public CommaSeparatorTest {};

TEST_F(NumberToTextTest, WritesFifteenSignificantDigits)
{
    // The form is chosen after rounding to 15 digits: 999999999999999 stays fixed, but
    // 999999999999999.9 rounds up to 1E15 and turns scientific. At the low end
    // 0.00009999999999999999 becomes 0,0001 and stays fixed, while 9.999e-5 does not. Negative
    // zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {2.0 / 3 * 1e-7, "6,66666666666667E-8"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E15"},
        {123456789012345.6, "123456789012346"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.00012, "0,00012"},
        {0.00009999999999999999, "0,0001"},
        {9.999e-5, "9,999E-5"},
        {1e-5, "1E-5"},
        {-2.5, "-2,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e100, "1E100"},
        {100, "100"},
        {12.5, "12,5"},
        {0.5, "0,5"},
        {1.5e-7, "1,5E-7"},
        {0.000123456789012346, "0,000123456789012346"},
        {1.7976931348623157e308, "1,79769313486232E308"},
        {-1.7976931348623157e308, "-1,79769313486232E308"},
        {4.9406564584124654e-324, "4,94065645841247E-324"},
        {-1.23456789012346e-308, "-1,23456789012346E-308"},
        {1e-320, "9,99988867182683E-321"},
        // An exact half rounds up in magnitude.
        {100000000000000.5, "100000000000001"},
        {-100000000000000.5, "-100000000000001"},
        // The 18-digit form is rounded first: ...499|9 becomes ...500 and then rounds up.
        {3.056370477624895, "3,0563704776249"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing text rather than a number read back is what tells "0" from "-0" and "1E15"
        // from its fixed form.
        EXPECT_EQ(NumberToText(c.value), c.text);
    }
}

TEST_F(NumberToTextTest, UsesTheSeparatorInForce)
{
    SetDecimalSeparator(".");
    EXPECT_EQ(NumberToText(0.25), "0.25");
    EXPECT_EQ(NumberToText(1.5e-7), "1.5E-7");
}

}  // namespace
}  // namespace marbeto
