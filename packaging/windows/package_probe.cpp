// SPDX-License-Identifier: GPL-3.0-or-later
// package-probe: what the installer's test reads and does as Windows itself would: a shortcut
// (.lnk) as the shell reads it, a command line run as deployment tools run an entry's uninstall
// string, and what a window shows. Output in UTF-8.

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/wide_text.h"

namespace {

void WriteLine(const std::wstring& text)
{
    const std::string bytes = marbeto::Narrow(text) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// The target on the first line, the icon and its index on the second.
int ReadShortcut(const wchar_t* path)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return 1;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = L"", icon[MAX_PATH] = L"";
    int index = 0;
    const bool read = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                      SUCCEEDED(file->Load(path, STGM_READ)) &&
                      SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
                      SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &index));
    if (file)
        file->Release();
    link->Release();
    if (!read)
        return 1;
    WriteLine(target);
    WriteLine(std::wstring(icon) + L"," + std::to_wstring(index));
    return 0;
}

// The command line started whole, as CreateProcess takes it, in a job of its own, and waited for:
// "exit CODE", and "still running N" when N processes it started had not ended with it.
int RunCommandLine(const wchar_t* command)
{
    std::wstring line = command;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job || !CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                                &startup, &process))
        return 1;
    const bool joined = AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    const bool counted = QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                                   sizeof accounting, nullptr);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(job);
    if (!joined || !counted)
        return 1;
    WriteLine(L"exit " + std::to_wstring(code));
    if (accounting.ActiveProcesses != 0)
        WriteLine(L"still running " + std::to_wstring(accounting.ActiveProcesses));
    return 0;
}

// The texts of the shown controls of the shown top-level window titled TITLE, a line each: what
// a wizard's page says and offers.
int ReadWindowTexts(const wchar_t* title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window || !IsWindowVisible(window))
        return 1;
    EnumChildWindows(
        window,
        [](HWND control, LPARAM) -> BOOL {
            wchar_t text[512] = L"";
            if (IsWindowVisible(control) && GetWindowTextW(control, text, 512) > 0)
                WriteLine(text);
            return TRUE;
        },
        0);
    return 0;
}

int Usage()
{
    std::fputs("Usage: package-probe shortcut FILE.lnk | run \"COMMAND LINE\" | texts TITLE\n", stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return Usage();
    const std::wstring command = argv[1];
    int status = 0;
    if (command == L"shortcut") {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        status = ReadShortcut(argv[2]);
        CoUninitialize();
    } else if (command == L"run") {
        status = RunCommandLine(argv[2]);
    } else if (command == L"texts") {
        status = ReadWindowTexts(argv[2]);
    } else {
        return Usage();
    }
    if (std::fflush(stdout) != 0)
        status = 1;
    if (status != 0)
        std::fprintf(stderr, "package-probe: %ls %ls failed\n", argv[1], argv[2]);
    return status;
}
