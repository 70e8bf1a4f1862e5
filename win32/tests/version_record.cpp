// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-version-record: a program's version record as Windows reads it for the file's
// properties (GetFileVersionInfoW, VerQueryValueW), written out a field a line.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/wide_text.h"

namespace {

// The texts a version record may hold, in the order Windows documents them.
constexpr const wchar_t* kTextNames[] = {L"Comments",        L"CompanyName",     L"FileDescription",
                                         L"FileVersion",     L"InternalName",    L"LegalCopyright",
                                         L"LegalTrademarks", L"OriginalFilename", L"PrivateBuild",
                                         L"ProductName",     L"ProductVersion",  L"SpecialBuild"};

// Ties one bit of the file flags to the word printed for it.
struct FlagName {
    DWORD flag;
    const char* name;
};
// The flags line lists its words in this order, whatever the bits' values. A set bit with no row
// here is not shown, and if it is the only one the line reads "none".
constexpr FlagName kFlagNames[] = {{VS_FF_DEBUG, "debug"},
                                   {VS_FF_PRERELEASE, "prerelease"},
                                   {VS_FF_PATCHED, "patched"},
                                   {VS_FF_PRIVATEBUILD, "privatebuild"},
                                   {VS_FF_INFOINFERRED, "infoinferred"},
                                   {VS_FF_SPECIALBUILD, "specialbuild"}};

std::string Numbers(DWORD high, DWORD low)
{
    return std::to_string(HIWORD(high)) + '.' + std::to_string(LOWORD(high)) + '.' + std::to_string(HIWORD(low)) +
           '.' + std::to_string(LOWORD(low));
}

void WriteFixedPart(const VS_FIXEDFILEINFO& fixed)
{
    std::printf("file version %s\n", Numbers(fixed.dwFileVersionMS, fixed.dwFileVersionLS).c_str());
    std::printf("product version %s\n", Numbers(fixed.dwProductVersionMS, fixed.dwProductVersionLS).c_str());
    std::string flags;
    // A flag counts only where the record's mask has its bit too: flags 0x3 under mask 0x1 print
    // "debug" and leave "prerelease" out.
    for (const FlagName& flag : kFlagNames)
        if (fixed.dwFileFlags & fixed.dwFileFlagsMask & flag.flag) flags += std::string(" ") + flag.name;
    // Every name brought its own leading space, so the format puts none after "flags".
    std::printf("flags%s\n", flags.empty() ? " none" : flags.c_str());
    std::printf("os 0x%08lx type %lu subtype %lu\n", fixed.dwFileOS, fixed.dwFileType, fixed.dwFileSubtype);
}

// Each text of one translation: its value in quotes, or "absent".
void WriteTexts(const std::vector<BYTE>& record, WORD language, WORD codePage)
{
    // The longest this gets is 16 characters of "\StringFileInfo\", 8 hex digits, a backslash and
    // the ending null: 26 of the 32.
    wchar_t block[32];
    std::swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", language, codePage);
    for (const wchar_t* name : kTextNames) {
        // On success this points into the record's own buffer, so it is not freed and holds only
        // while the record lives.
        void* value = nullptr;
        UINT length = 0;
        // Language 0x0409 with code page 1200 asks for "\StringFileInfo\040904b0\ProductName", and
        // so on through the names.
        const std::wstring path = std::wstring(block) + name;
        if (VerQueryValueW(record.data(), path.c_str(), &value, &length))
            std::printf("  %s \"%s\"\n", marbeto::Narrow(name).c_str(), marbeto::Narrow(static_cast<const wchar_t*>(value)).c_str());
        else
            std::printf("  %s absent\n", marbeto::Narrow(name).c_str());
    }
}

int WriteRecord(const wchar_t* file)
{
    const DWORD size = GetFileVersionInfoSizeW(file, nullptr);
    std::vector<BYTE> record(size);
    // A size of 0 already means failure, so it is tested first and the empty buffer is never
    // passed on.
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, record.data())) {
        std::fprintf(stderr, "marbeto-version-record: no version record: error %lu\n", GetLastError());
        return 1;
    }
    void* fixed = nullptr;
    UINT length = 0;
    // The root path yields the fixed part; its length is checked before the cast below reads a
    // whole structure from it.
    if (!VerQueryValueW(record.data(), L"\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        std::fprintf(stderr, "marbeto-version-record: no fixed part in the version record\n");
        return 1;
    }
    WriteFixedPart(*static_cast<const VS_FIXEDFILEINFO*>(fixed));
    void* translations = nullptr;
    // A record without translations still succeeds. Length holds the fixed part's size from the
    // query above, so it is cleared to keep the loop from running on a null pointer.
    if (!VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &translations, &length)) length = 0;
    const WORD* pairs = static_cast<const WORD*>(translations);
    // The length is in bytes and a translation is two WORDs, language then code page: 8 bytes make
    // 4 WORDs, read at 0 and 2. Testing i + 1 leaves out an odd WORD at the end.
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) {
        std::printf("translation %04X %u\n", pairs[i], pairs[i + 1]);
        WriteTexts(record, pairs[i], pairs[i + 1]);
    }
    return 0;
}

}  // namespace

// Exits with 2 for a wrong count of arguments, 1 when the record or its fixed part can't be read,
// and 0 once it is written.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: marbeto-version-record FILE\n");
        return 2;
    }
    // Lines end in LF, as the test's written record does.
    (void)_setmode(_fileno(stdout), _O_BINARY);
    return WriteRecord(argv[1]);
}
