// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests' probes share: the window they read, the command line read wide, and an
// answer or a refusal of one line in UTF-8.

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/wide_text.h"
#include "window_model/texts.h"

namespace marbeto::probe {

// The main window's title, which is ASCII, in the system's wide characters.
inline const std::wstring kMainTitle(kApplicationTitle.begin(), kApplicationTitle.end());

// The main window, shown or not, or null.
inline HWND FindMainWindow() { return FindWindowW(L"TForm1", kMainTitle.c_str()); }

// The line on standard output; 0, or 1 where it could not be written.
inline int Answer(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The reason on standard error; the exit status given.
inline int Refuse(std::string_view why, int status = 1)
{
    std::fwrite(why.data(), 1, why.size(), stderr);
    std::fputc('\n', stderr);
    return status;
}

// The visible main window, or null.
inline HWND MainWindow()
{
    HWND window = FindMainWindow();
    return window && IsWindowVisible(window) ? window : nullptr;
}

// A whole number of at least 0 written in TEXT alone, into NUMBER.
inline bool ReadNumber(const std::string& text, int& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && number >= 0;
}

// The arguments after the program's name, from the wide command line; the answers' streams binary,
// so that a line ends in a line feed alone.
inline std::vector<std::string> Arguments()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

}  // namespace marbeto::probe
