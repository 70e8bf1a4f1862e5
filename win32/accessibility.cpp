// SPDX-License-Identifier: GPL-3.0-or-later
// The names a screen reader reads, through the system's accessible object for each control, and
// the key results told through a UI Automation notification.
#include "win32/accessibility.h"

#include <commctrl.h>
#include <oleacc.h>
#include <uiautomationcore.h>

#include <iterator>
#include <utility>

#include "runtime/wide_text.h"
#include "win32/com_object.h"

namespace marbeto {
namespace {

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

// What the window calls of the accessibility libraries, found by name in the system folder.
struct AccessibilityFunctions {
    // oleacc and oleaut32, which every Windows has: without them no control is named.
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&DispInvoke) dispInvoke = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
    decltype(&SysFreeString) sysFreeString = nullptr;
    // uiautomationcore's notification came with Windows 10 1709: where it is missing, nothing is told.
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;

    bool CanName() const
    {
        return createStdAccessibleObject && lresultFromObject && dispInvoke && sysAllocStringLen && sysFreeString;
    }
    bool CanTell() const
    {
        return sysAllocStringLen && sysFreeString && hostProviderFromHwnd && raiseNotificationEvent;
    }
};

template <class Function>
void Find(HMODULE module, const char* name, Function& function)
{
    // Through the generic function type, which converts to any other without a warning.
    if (module)
        function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

HMODULE SystemLibrary(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

// Loaded when a screen reader first asks for a control's object, or a key first has a result to
// tell: a window that nobody reads starts without them. This thread, the window's, then becomes
// the COM apartment through which a screen reader in another process calls the objects.
const AccessibilityFunctions& Accessibility()
{
    static const AccessibilityFunctions found = [] {
        decltype(&CoInitializeEx) initialize = nullptr;
        Find(SystemLibrary(L"ole32.dll"), "CoInitializeEx", initialize);
        if (initialize)
            initialize(nullptr, COINIT_APARTMENTTHREADED);
        AccessibilityFunctions functions;
        const HMODULE oleacc = SystemLibrary(L"oleacc.dll");
        Find(oleacc, "CreateStdAccessibleObject", functions.createStdAccessibleObject);
        Find(oleacc, "LresultFromObject", functions.lresultFromObject);
        const HMODULE oleaut32 = SystemLibrary(L"oleaut32.dll");
        Find(oleaut32, "DispInvoke", functions.dispInvoke);
        Find(oleaut32, "SysAllocStringLen", functions.sysAllocStringLen);
        Find(oleaut32, "SysFreeString", functions.sysFreeString);
        const HMODULE automation = SystemLibrary(L"uiautomationcore.dll");
        Find(automation, "UiaHostProviderFromHwnd", functions.hostProviderFromHwnd);
        Find(automation, "UiaRaiseNotificationEvent", functions.raiseNotificationEvent);
        return functions;
    }();
    return found;
}

// The system's accessible object for a control, with the name and description the control table
// gives it: everything else (role, state, place, default action) is the system's own answer.
class NamedAccessible final : public ComObject<IAccessible, IOleWindow> {
public:
    NamedAccessible(IAccessible* standard, HWND control, std::wstring name, std::wstring description)
        : standard_(standard), control_(control), name_(std::move(name)), description_(std::move(description))
    {
    }

    // IUnknown, and the reference count of ComObject
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible)
            *object = static_cast<IAccessible*>(this);
        else if (id == IID_IOleWindow)
            *object = static_cast<IOleWindow*>(this);
        else
            return *object = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // IOleWindow: the control, for a reader that asks which window an object is.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override { return window ? (*window = control_, S_OK) : E_POINTER; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: a call by name reaches the methods below through the system object's type.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** type) override
    {
        return standard_->GetTypeInfo(index, locale, type);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrongArgument) override
    {
        ITypeInfo* type = nullptr;
        const HRESULT found = standard_->GetTypeInfo(0, locale, &type);
        if (FAILED(found))
            return found;
        const HRESULT invoked = Accessibility().dispInvoke(static_cast<IAccessible*>(this), type, member, flags,
                                                           parameters, result, exception, wrongArgument);
        type->Release();
        return invoked;
    }

    // IAccessible: the name and description of the control itself are the table's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return IsSelf(child) ? Copy(name_, name) : standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return IsSelf(child) ? Copy(description_, description) : standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override { return standard_->accSelect(how, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    ~NamedAccessible() override { standard_->Release(); }

    static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    static HRESULT Copy(const std::wstring& text, BSTR* copy)
    {
        if (!copy)
            return E_POINTER;
        *copy = Accessibility().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible* standard_;
    HWND control_;
    std::wstring name_;
    std::wstring description_;
};

constexpr UINT_PTR kNamingSubclass = 1;

// The system's object for the control, named from its row; null where either could not be made.
IAccessible* NamedObjectFor(HWND control, const Control& row) noexcept
{
    if (!Accessibility().CanName())
        return nullptr;
    IAccessible* standard = nullptr;
    if (FAILED(Accessibility().createStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                                         reinterpret_cast<void**>(&standard))))
        return nullptr;
    try {
        return new NamedAccessible(standard, control, Widen(AccessibleName(row)), Widen(row.description));
    } catch (...) {  // no memory for the names
        standard->Release();
        return nullptr;
    }
}

// A screen reader asks the control for its accessible object (WM_GETOBJECT): the system's own,
// named from the control's row, the subclass's data.
LRESULT CALLBACK AnswerScreenReaders(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR rowData)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, &AnswerScreenReaders, kNamingSubclass);
    // The object's number is a DWORD, which may come widened either way.
    if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
        return DefSubclassProc(control, message, wParam, lParam);
    IAccessible* named = NamedObjectFor(control, *reinterpret_cast<const Control*>(rowData));
    if (!named)
        return DefSubclassProc(control, message, wParam, lParam);
    const LRESULT answer = Accessibility().lresultFromObject(IID_IAccessible, wParam, named);
    named->Release();
    return answer;
}

// NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent: the newest
// result replaces one not yet spoken. Debian 12's mingw-w64 headers do not have them.
constexpr int kActionCompleted = 2;
constexpr int kImportantMostRecent = 1;

// What the result's notification says of itself, to a reader that sorts them.
constexpr wchar_t kActivity[] = L"Marbeto.Resultado";

}  // namespace

void NameForScreenReaders(HWND control, const Control& row)
{
    if (!row.words.empty())
        SetWindowSubclass(control, &AnswerScreenReaders, kNamingSubclass, reinterpret_cast<DWORD_PTR>(&row));
}

void TellScreenReader(HWND window, const std::string& message)
{
    const AccessibilityFunctions& automation = Accessibility();
    if (!automation.CanTell())
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(automation.hostProviderFromHwnd(window, &provider)) || !provider)
        return;
    const std::wstring wide = Widen(message);
    BSTR text = automation.sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    BSTR activity = automation.sysAllocStringLen(kActivity, static_cast<UINT>(std::size(kActivity) - 1));
    if (text && activity)
        automation.raiseNotificationEvent(provider, kActionCompleted, kImportantMostRecent, text, activity);
    automation.sysFreeString(activity);
    automation.sysFreeString(text);
    provider->Release();
}

}  // namespace marbeto
