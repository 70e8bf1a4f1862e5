// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the system's uiautomationcore.dll in the accessibility test's Wine prefix, where
// Wine 8 has no notification to hear: it writes each notification the window raises, a line each
// (the window's class, the kind, the processing, the activity and the text, a tab between them),
// to the file MARBETO_NOTIFICATIONS names.

#include <windows.h>

#include <uiautomationcore.h>

#include <string>

#include "runtime/wide_text.h"
#include "win32/com_object.h"

namespace {

// The provider the window is given for itself: it only remembers which window that is.
class WindowProvider final : public marbeto::ComObject<IRawElementProviderSimple> {
public:
    explicit WindowProvider(HWND window) : window_(window) {}

    HWND Window() const { return window_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id != IID_IUnknown && id != IID_IRawElementProviderSimple)
            return *object = nullptr, E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    ~WindowProvider() override = default;

    HWND window_;
};

std::string Utf8(BSTR text) { return text ? marbeto::Narrow({text, SysStringLen(text)}) : ""; }

void Record(const std::string& line)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"MARBETO_NOTIFICATIONS", path, MAX_PATH))
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window,
                                                                          IRawElementProviderSimple** provider)
{
    *provider = new WindowProvider(window);
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* provider,
                                                                            int kind, int processing, BSTR text,
                                                                            BSTR activity)
{
    wchar_t windowClass[64] = L"";
    GetClassNameW(static_cast<WindowProvider*>(provider)->Window(), windowClass, 64);
    Record(marbeto::Narrow(windowClass) + "\t" + std::to_string(kind) + "\t" +
           std::to_string(processing) + "\t" + Utf8(activity) + "\t" + Utf8(text) + "\n");
    return S_OK;
}
