// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-regional-refresh.dll: loaded by marbeto-probe into the window's process under Wine, it
// brings that process's copy of the decimal separator up to the account's setting, as Windows does
// for every process when the setting changes, and asks to be unloaded at once.

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    wchar_t separator[8] = {};
    DWORD size = sizeof separator;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ, nullptr,
                     separator, &size) == ERROR_SUCCESS)
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    // Not kept loaded: the next change loads it, and so runs it, again.
    return FALSE;
}
