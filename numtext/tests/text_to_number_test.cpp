// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers: what is one, rounding, signed zero, the range and huge texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "comma_separator.h"
#include "numtext/decimal_separator.h"
#include "numtext/text_to_number.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// Gives texts to TextToNumber and checks one of three results: a double, EConvertError for a text
// that is not a number or whose value leaves the extended range, or EOverflow for a value that
// fits extended but not double. The last two are easily confused, so several tests sit on either
// side of the line between them. Most texts use the comma that the base fixture has to put in
// force; the last test changes it.
class TextToNumberTest : public CommaSeparatorTest {};

TEST_F(TextToNumberTest, ReadsNumbers)
{
    // A lone separator is mantissa enough, so "," and ",E5" give 0, and an exponent mark without
    // digits counts as exponent 0. A result too small for a double becomes 0 without an error.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},
        {"  12,5  ", 12.5},
        {" -5", -5},
        {"+3", 3},
        {"007", 7},
        {",", 0},
        {",5", 0.5},
        {"5,", 5},
        {"1E3", 1000},
        {"1e3", 1000},
        {"1,5E-3", 0.0015},
        {"2E", 2},
        {"2E+", 2},
        {"2E-", 2},
        {",E5", 0},
        {"1E0007", 1e7},
        {"0,1", 0.1},
        {"0,333333333333333", 0.333333333333333},
        {"1,7976931348623157E308", 1.7976931348623157e308},
        {"1E-320", 1e-320},
        {"4,94065645841247E-324", 4.94065645841247e-324},
        {"1E-400", 0},
        {"1E-4999", 0},
        {"0E4999", 0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0,000000000000000000000000000001", 1e-30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToNumber(c.text), c.value);
    }
}

TEST_F(TextToNumberTest, KeepsTheSignOfZero)
{
    // Negative zero compares equal to 0.0, so only signbit can see the sign.
    EXPECT_TRUE(std::signbit(TextToNumber("-,")));
    EXPECT_TRUE(std::signbit(TextToNumber("-0")));
    EXPECT_FALSE(std::signbit(TextToNumber("0")));
}

TEST_F(TextToNumberTest, RoundsToTheNearestDoubleTiesToEven)
{
    // The text is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, and goes to the even
    // 2^53. The next, 2^53 + 3, ties upwards to 2^53 + 4. The extra ,5 in the third breaks the
    // tie, giving 2^53 + 2.
    EXPECT_EQ(TextToNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(TextToNumber("9007199254740995"), 9007199254740996.0);
    EXPECT_EQ(TextToNumber("9007199254740993,5"), 9007199254740994.0);
}

TEST_F(TextToNumberTest, RejectsWhatIsNotANumber)
{
    // Only spaces may surround a number, not tabs or line ends. 1E4933 is past the extended range
    // and so is a conversion error, and exponent -5000 is refused although -4999 reads as 0.
    const char* const texts[] = {"", "   ", "-", "+", "E5", "--5", "- 5", "1,2,3", "1.000,5", "1.5", "1 000",
                                 "12a", "5 E3", "INF", "NAN", "\t5", "5\t", "1E4933", "1E4999", "1E5000",
                                 "1E-5000", "0x10", "5\n", "1E5 0", "١"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        try {
            TextToNumber(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            // The message quotes the text as given, with its spaces and sign.
            EXPECT_EQ(error.Message, "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(TextToNumberTest, OverflowsBeyondTheDoubleRange)
{
    // 1E4932 still fits the extended type, so it fails only on the way to double.
    // 1,79769313486232E308 is what NumberToText writes for the largest double, so that text does
    // not read back.
    for (const char* text : {"1E400", "-1E400", "1E4932", "1,79769313486232E308", "1E4000"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TextToNumber(text), EOverflow);
    }
    // The midpoint between the largest double and 2^1024 is the first value that overflows.
    EXPECT_EQ(TextToNumber("1,7976931348623158E308"), 1.7976931348623157e308);
    EXPECT_THROW(TextToNumber("1,79769313486231581E308"), EOverflow);
}

TEST_F(TextToNumberTest, HugeTextsEndInTimeWithTheRightAnswer)
{
    // No time is measured here; reading that slows down out of proportion to the length shows only
    // as a test that runs for very long.
    const std::string digits(1'000'000, '1');
    EXPECT_THROW(TextToNumber(digits), EConvertError);  // the mantissa leaves the extended range
    // Leading zeros leave the mantissa at 1, so only the division by the power of ten takes the
    // result down to 0.
    EXPECT_EQ(TextToNumber("0," + std::string(1'000'000, '0') + "1"), 0.0);
    EXPECT_EQ(TextToNumber(std::string(1'000'000, ' ') + "7"), 7.0);
    EXPECT_THROW(TextToNumber(std::string(1'000'000, ',')), EConvertError);
}

enum class Outcome { kValue, kOverflow, kConvertError };

TEST_F(TextToNumberTest, AMantissaBeyondTheExtendedRangeIsAConversionErrorWhateverFollows)
{
    // The largest extended value is 1.18973149535723176502...E4932; digit by digit, each step
    // rounded, a mantissa of 4933 digits overflows from 1189731495357231765 followed by zeros
    // on. Below that its fraction digits or exponent can bring it back into range; above, nothing.
    const std::string zeros(4914, '0');
    // As a mantissa 4932 nines stay just under 1E4932 and fit, and after the comma they divide
    // back to 1. One more nine makes about 1E4933, which does not fit.
    const std::string nines(4932, '9');
    const struct {
        std::string text;
        Outcome outcome;
        // Read only for kValue; the other rows hold 0 to fill the field.
        double value;
    } cases[] = {
        {"1189731495357231764" + zeros, Outcome::kOverflow, 0},
        {"1189731495357231765" + zeros, Outcome::kConvertError, 0},
        {"-1189731495357231764" + zeros, Outcome::kOverflow, 0},
        {"1189731495357231764" + zeros + "E-4700", Outcome::kValue, 1.189731495357231764e232},
        {"1189731495357231765" + zeros + "E-4700", Outcome::kConvertError, 0},
        {"0," + nines, Outcome::kValue, 1},
        {"0," + nines + "9", Outcome::kConvertError, 0},
        {nines + "," + std::string(100'000, '9') + "E-4999", Outcome::kConvertError, 0},
        {"-" + nines + "9" + std::string(100'000, '0') + "x", Outcome::kConvertError, 0},
        {std::string(100'000, '0') + "5," + std::string(4000, '0') + "1", Outcome::kValue, 5},
    };
    for (const auto& c : cases) {
        // Some texts run past 100,000 characters, so the trace shows the first 30 and the length.
        SCOPED_TRACE(c.text.substr(0, 30) + "... (" + std::to_string(c.text.size()) + " characters)");
        switch (c.outcome) {
        case Outcome::kValue: EXPECT_EQ(TextToNumber(c.text), c.value); break;
        case Outcome::kOverflow: EXPECT_THROW(TextToNumber(c.text), EOverflow); break;
        case Outcome::kConvertError:
            try {
                TextToNumber(c.text);
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& error) {
                // Compared inside EXPECT_TRUE so that a failure does not print both huge strings,
                // as EXPECT_EQ would.
                EXPECT_TRUE(error.Message == "'" + c.text + "' is not a valid floating point value");
            }
        }
    }
}

TEST_F(TextToNumberTest, FollowsTheSeparatorInForce)
{
    SetDecimalSeparator(".");
    EXPECT_EQ(TextToNumber("0.25"), 0.25);
    EXPECT_THROW(TextToNumber("3,5"), EConvertError);
    SetDecimalSeparator("·");  // a separator of more than one byte
    EXPECT_EQ(TextToNumber("2·5"), 2.5);
    // Byte C2 is only the first half of the separator's UTF-8 form, and half a separator must not
    // count as one.
    EXPECT_THROW(TextToNumber("2\xC2"), EConvertError);
}

}  // namespace
}  // namespace marbeto
