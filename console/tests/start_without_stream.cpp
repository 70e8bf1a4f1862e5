// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-start-without: starts a Windows program with one standard handle absent, as a program
// started from a service or a shortcut may be, the other two this one's own; ends with its exit code.

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::wstring_view, 3> kStreamNames = {L"input", L"output", L"error"};
constexpr std::array<DWORD, 3> kStandardHandles = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};

int Refuse(const std::string& why)
{
    std::fprintf(stderr, "marbeto-start-without: %s\n", why.c_str());
    return 125;
}

// This process's handle, made inheritable, or null.
HANDLE Inheritable(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

// Starts program (a path of this process's view) in the Windows folder, so that a path the child
// opens without a drive is on the system drive, as on Windows, not on Wine's drive of the host.
int RunWithout(std::size_t absent, const wchar_t* program)
{
    wchar_t fullProgram[MAX_PATH];
    wchar_t windowsFolder[MAX_PATH];
    if (!GetFullPathNameW(program, MAX_PATH, fullProgram, nullptr) ||
        !GetSystemWindowsDirectoryW(windowsFolder, MAX_PATH))
        return Refuse("no full path for the program");
    std::array<HANDLE, 3> handles{};
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (i != absent) handles[i] = Inheritable(kStandardHandles[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles[0];
    startup.hStdOutput = handles[1];
    startup.hStdError = handles[2];
    std::wstring commandLine = L"\"" + std::wstring(fullProgram) + L"\"";
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(fullProgram, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, windowsFolder, &startup,
                        &started))
        return Refuse("could not start the program: error " + std::to_string(GetLastError()));
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 125;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    for (std::size_t i = 0; argc == 3 && i < kStreamNames.size(); ++i)
        if (argv[1] == kStreamNames[i]) return RunWithout(i, argv[2]);
    return Refuse("usage: marbeto-start-without input|output|error PROGRAM");
}
