// SPDX-License-Identifier: GPL-3.0-or-later
// Writes JSON strings with their escapes, and a double's bits as hexadecimal.
#include "console/json.h"

#include <bit>
#include <cstdint>

#include "numtext/utf8.h"

namespace marbeto::json {
namespace {

// Walks the text one character at a time: ASCII goes through AppendEscaped, longer UTF-8
// characters are copied whole, and a bad byte is replaced. HexBits shares the digit table but is
// otherwise separate.
constexpr char kHex[] = "0123456789abcdef";

void AppendEscaped(std::string& out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default:
        if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
}

}  // namespace

void AppendString(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            AppendEscaped(out, c);
            ++i;
            continue;
        }
        const std::size_t length = FirstCharLength(text.substr(i));
        if (length == 1) {  // a byte above 0x7F alone is never a character
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so reading resumes at the very next one.
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

std::string HexBits(double x)
{
    auto bits = std::bit_cast<std::uint64_t>(x);
    std::string out(16, '0');
    // Fills from the last digit back, taking the low four bits each time; 1.0 gives
    // 3ff0000000000000.
    for (std::size_t i = out.size(); i-- > 0; bits >>= 4) out[i] = kHex[bits & 0xF];
    return out;
}

}  // namespace marbeto::json
