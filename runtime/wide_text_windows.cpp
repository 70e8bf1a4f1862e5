// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and UTF-16 through the system's own conversions.
#include "runtime/wide_text.h"

#include <windows.h>

#include <climits>

#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// The conversions count in int.
int CountOf(std::size_t size)
{
    // Unchecked, a size of 4294967295 would become -1, which the system takes as "read up to the
    // terminator", and a view need not have one.
    if (size > static_cast<std::size_t>(INT_MAX))
        throw EOutOfMemory();
    return static_cast<int>(size);
}

// The UTF-8 of text, or nothing where flags make the system refuse it.
std::optional<std::string> NarrowWith(DWORD flags, std::wstring_view text)
{
    // The system fails on a count of 0, which would end below as EOutOfMemory.
    if (text.empty())
        return std::string();
    const int count = CountOf(text.size());
    // With no buffer this call only measures: L"\x00F1" gives 2 bytes, with no terminator counted
    // since the count is explicit.
    const int length = WideCharToMultiByte(CP_UTF8, flags, text.data(), count, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        if (GetLastError() == ERROR_NO_UNICODE_TRANSLATION)
            return std::nullopt;
        throw EOutOfMemory();
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, flags, text.data(), count, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::wstring Widen(std::string_view text)
{
    if (text.empty())
        return {};
    const int count = CountOf(text.size());
    // Flags of 0 let invalid bytes through as U+FFFD, so a failure here isn't about the text's
    // content.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), count, nullptr, 0);
    if (length <= 0)
        throw EOutOfMemory();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), count, wide.data(), length);
    return wide;
}

// value() finds a string because, without WC_ERR_INVALID_CHARS, lone surrogates are replaced, not
// refused.
std::string Narrow(std::wstring_view text) { return NarrowWith(0, text).value(); }

std::optional<std::string> NarrowWhole(std::wstring_view text) { return NarrowWith(WC_ERR_INVALID_CHARS, text); }

}  // namespace marbeto
