// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the display number text with any bytes.
//   byte 0: the decimal separator in force ("," "." or the two-byte Arabic "٫")
//   bytes 1..: a display text for TextToNumber; its first 8 bytes are also a double to write
// Only EConvertError (with its message quoting the text) or EOverflow may leave a reading; a
// text read without error is a finite double, equal to the C library's reading where ours is
// the nearest value (and the library's long double is the x87 format). Every finite double writes as at most 22 characters that read back and
// write again unchanged; the largest doubles write a text above the double range, which
// overflows instead.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "numtext/decimal_separator.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"
#include "runtime/exceptions.h"
#include "runtime/fpu.h"

#ifdef MARBETO_FUZZ_REPLAY
#include "replay.h"
#endif

namespace {

using namespace marbeto;

constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};
constexpr std::size_t kLongestText = 22;
constexpr bool kX87LongDouble = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

std::size_t CountChars(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// True when text (already read without error) has at most 19 mantissa digits, leading zeros
// not counted, and a scale within [-27, 27]: there the reading is the extended value nearest
// to the decimal one, rounded again to double, as strtold and a cast do. c_text gets the text
// with "." as its separator.
bool IsNearestCase(std::string_view text, std::string_view separator, std::string& c_text)
{
    std::size_t pos = 0;
    const auto digit = [&] { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; };
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    int significant = 0;
    int fraction = 0;
    for (; digit(); ++pos)
        if (significant > 0 || text[pos] != '0') ++significant;
    const std::size_t separatorAt = pos;
    if (text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        for (; digit(); ++pos, ++fraction)
            if (significant > 0 || text[pos] != '0') ++significant;
    }
    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
        for (; digit() && exponent < 500; ++pos) exponent = exponent * 10 + (text[pos] - '0');
        if (negative) exponent = -exponent;
    }
    const int scale = exponent - fraction;
    if (significant > 19 || scale < -27 || scale > 27) return false;
    c_text.assign(text.substr(0, pos));
    if (separatorAt < pos && text.substr(separatorAt, separator.size()) == separator)
        c_text.replace(separatorAt, separator.size(), ".");
    return true;
}

void CheckReading(std::string_view text, std::string_view separator, double& read, bool& readOk)
{
    readOk = false;
    try {
        read = TextToNumber(text);
        readOk = true;
    } catch (const EConvertError& e) {
        Check(e.Message == "'" + std::string(text) + "' is not a valid floating point value");
        return;
    } catch (const EOverflow&) {
        ResetFloatingPointUnit();
        return;
    } catch (...) {
        __builtin_trap();
    }
    Check(std::isfinite(read));

    // The C library's reading is the reference only where its long double is the x87 format.
    std::string c_text;
    if (kX87LongDouble && IsNearestCase(text, separator, c_text)) {
        const double reference = static_cast<double>(std::strtold(c_text.c_str(), nullptr));
        Check(read == reference);
    }
}

void CheckWriting(double x, std::string_view separator)
{
    if (!std::isfinite(x)) return;
    const std::string text = NumberToText(x);
    Check(!text.empty() && CountChars(text) <= kLongestText);
    double back = 0;
    try {
        back = TextToNumber(text);
    } catch (const EOverflow&) {
        ResetFloatingPointUnit();
        const std::string largest = "1" + std::string(separator) + "79769313486232E308";
        Check(text == largest || text == "-" + largest);
        return;
    } catch (...) {
        __builtin_trap();
    }
    Check(NumberToText(back) == text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetFloatingPointUnit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view separator = kSeparators[data[0] % std::size(kSeparators)];
    SetDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    double read = 0;
    bool readOk = false;
    CheckReading(text, separator, read, readOk);
    if (readOk) CheckWriting(read, separator);

    if (text.size() >= sizeof(double)) {
        double x;
        std::memcpy(&x, text.data(), sizeof x);
        CheckWriting(x, separator);
    }
    return 0;
}

#ifdef MARBETO_FUZZ_REPLAY
std::vector<std::string> marbeto::fuzz::LargeInputs()
{
    using namespace std::string_literals;
    const auto repeat = [](std::string prefix, std::size_t count, char c, std::string suffix = "") {
        return prefix + std::string(count, c) + suffix;
    };
    constexpr std::size_t kMiB = 1 << 20;
    return {
        repeat("\x00"s, 4 * kMiB, '9'),              // a mantissa far beyond the extended range
        repeat("\x00"s, 4 * kMiB, '0', "1"),         // leading zeros cost nothing: reads 1
        repeat("\x00"s "0,"s, 4 * kMiB, '0', "1"),   // a tiny value: reads 0
        repeat("\x00"s, 4 * kMiB, ','),              // a second separator
        repeat("\x01"s, 4 * kMiB, '.'),
        repeat("\x02"s, 4 * kMiB, '\xD9'),           // half separators
        repeat("\x00"s "1"s, kMiB, 'E'),
        repeat("\x00"s "1E"s, 4 * kMiB, '0', "7"),   // exponent zeros before a digit
        repeat("\x00"s, 4 * kMiB, ' ', "5"),         // leading blanks
        repeat("\x00"s "5"s, 4 * kMiB, ' '),         // trailing blanks
    };
}
#endif
