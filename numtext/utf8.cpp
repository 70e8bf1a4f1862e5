// SPDX-License-Identifier: GPL-3.0-or-later
// The few UTF-8 checks the number text needs.

#include "numtext/utf8.h"

namespace marbeto {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence a lead byte announces; 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// True when the sequence starting at text[0] is well-formed and exactly text.size() long.
bool IsWellFormed(std::string_view text)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.empty() || SequenceLength(b(0)) != text.size()) return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!IsContinuation(b(i))) return false;
    if (text.size() == 3) {
        if (b(0) == 0xE0 && b(1) < 0xA0) return false;  // overlong
        if (b(0) == 0xED && b(1) > 0x9F) return false;  // surrogate
    }
    if (text.size() == 4) {
        if (b(0) == 0xF0 && b(1) < 0x90) return false;  // overlong
        if (b(0) == 0xF4 && b(1) > 0x8F) return false;  // beyond U+10FFFF
    }
    return true;
}

}  // namespace

std::size_t LastCharLength(std::string_view text)
{
    if (text.empty()) return 0;
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    return IsWellFormed(text.substr(start)) ? text.size() - start : 1;
}

std::size_t FirstCharLength(std::string_view text)
{
    if (text.empty()) return 0;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
    return length > 1 && length <= text.size() && IsWellFormed(text.substr(0, length)) ? length : 1;
}

bool IsSingleChar(std::string_view text) { return IsWellFormed(text); }

}  // namespace marbeto
