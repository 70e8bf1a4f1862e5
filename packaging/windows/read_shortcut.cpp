// SPDX-License-Identifier: GPL-3.0-or-later
// read-shortcut: a shortcut (.lnk) as Windows' shell reads it, for the installer's test: its
// target on the first line, its icon and the icon's index on the second (UTF-8).

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

// Asks the shell's own link object what a shortcut holds and prints it as two UTF-8 lines. wmain
// starts COM before Read creates that object and shuts it down after Read has released its
// interfaces. Read prints only once every query has succeeded, so an unreadable shortcut leaves
// standard output empty. The exit status is 0 on success, 1 when reading or the final flush fails
// and 2 for a wrong argument count.
void WriteLine(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.back() = '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int Read(const wchar_t* path)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return 1;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = L"", icon[MAX_PATH] = L"";
    int index = 0;
    // The chain stops at the first failure, so file is still null if the link object gives no
    // IPersistFile; hence the test before its Release. SLGP_RAWPATH leaves environment variables
    // in the target unexpanded.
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
    WriteLine((std::wstring(icon) + L"," + std::to_wstring(index)).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("Usage: read-shortcut FILE.lnk\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int status = Read(argv[1]);
    if (status != 0)
        std::fputs("read-shortcut: the shortcut could not be read\n", stderr);
    CoUninitialize();
    return status;
}
