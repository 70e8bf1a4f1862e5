// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the Windows window's start-up: a bare Win32 window with the same controls, IDs
// and menu, read from the control table, and nothing else; a clicked key shows its caption.

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "runtime/wide_text.h"
#include "win32/control_keys.h"

namespace {

// Builds a plain Win32 window from the shared control table and runs its message loop. wWinMain
// registers the window class, creates the window with the bar from MakeMenuBar, then has
// MakeControls add the children and put them in tab order before the window is shown. Clicks and
// menu choices come back to WindowProcedure as WM_COMMAND, and OnCommand turns the ID into a table
// row again. Quitting destroys the window, whose WM_DESTROY ends the loop.
HMENU MakeMenuBar()
{
    HMENU bar = CreateMenu();
    std::vector<std::pair<std::string_view, HMENU>> menus;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries()) {
        if (entry.menu.empty()) {
            menus.emplace_back(entry.name, CreatePopupMenu());
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menus.back().second), marbeto::Widen(entry.caption).c_str());
            continue;
        }
        // Items find their popup by name among those already made, so a menu's own row must come
        // before the rows of its items.
        const auto menu = std::find_if(menus.begin(), menus.end(), [&](const auto& m) { return m.first == entry.menu; });
        if (entry.caption == "-")
            AppendMenuW(menu->second, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu->second, MF_STRING, static_cast<UINT_PTR>(marbeto::MenuCommandId(entry)),
                        marbeto::Widen(entry.caption).c_str());
    }
    return bar;
}

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle;
};

// Key and Group share the BUTTON window class and differ only in the style bits. The return after
// the switch covers a value outside the enumerators.
ControlClass ClassOf(marbeto::ControlKind kind)
{
    switch (kind) {
    case marbeto::ControlKind::Key: return {L"BUTTON", BS_PUSHBUTTON, 0};
    case marbeto::ControlKind::Edit: return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case marbeto::ControlKind::Group: return {L"BUTTON", BS_GROUPBOX, 0};
    case marbeto::ControlKind::Label: return {L"STATIC", SS_LEFT, 0};
    }
    return {L"STATIC", 0, 0};
}

// A label is as large as its text.
void FitToText(HWND label)
{
    // Holds up to 255 characters and the terminating null; a longer label would be measured only
    // up to there.
    wchar_t text[256];
    const int length = GetWindowTextW(label, text, 256);
    // No font is selected here and none is set on the label, so the measuring and the drawing both
    // use the system font.
    HDC context = GetDC(label);
    SIZE size{};
    GetTextExtentPoint32W(context, text, length, &size);
    ReleaseDC(label, context);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND MakeControl(HWND window, const marbeto::Control& row)
{
    const ControlClass kind = ClassOf(row.kind);
    // The arrow keys walk a group: the tab places make one, from the first; the rest one each.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | kind.style | (row.tab >= 0 ? WS_TABSTOP : 0) | (row.tab <= 0 ? WS_GROUP : 0);
    // For a child window the menu argument carries the control's ID, which WM_COMMAND later brings
    // back in the low word of wParam.
    HWND control = CreateWindowExW(kind.extendedStyle, kind.name, marbeto::Widen(marbeto::Caption(row)).c_str(), style,
                                   row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(marbeto::ControlId(row))),
                                   GetModuleHandleW(nullptr), nullptr);
    if (row.kind == marbeto::ControlKind::Label)
        FitToText(control);
    return control;
}

// Tab follows the order of the windows among their siblings: the table's tab order, on top.
HWND MakeControls(HWND window)
{
    // Sorting waits until every control exists, because the table's rows need not be in tab order.
    // Rows with a negative tab are left out.
    std::vector<std::pair<int, HWND>> tabbed;
    for (const marbeto::Control& row : marbeto::Controls()) {
        HWND control = MakeControl(window, row);
        if (row.tab >= 0)
            tabbed.emplace_back(row.tab, control);
    }
    std::sort(tabbed.begin(), tabbed.end());
    HWND previous = HWND_TOP;
    for (const auto& [tab, control] : tabbed) {
        // Each control goes right behind the previous one: with tabs 0, 1 and 2, 0 goes to the
        // top, 1 behind 0 and 2 behind 1.
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    }
    return tabbed.empty() ? nullptr : tabbed.front().second;
}

void OnCommand(HWND window, int id)
{
    if (const marbeto::MenuEntry* entry = marbeto::MenuEntryById(id); entry && entry->command == marbeto::MenuCommand::Quit) {
        // DestroyWindow sends WM_DESTROY before it returns, so the quit message is already posted
        // here.
        DestroyWindow(window);
        return;
    }
    const marbeto::Control* row = marbeto::ControlById(id);
    // Only keys write to the display, and the caption replaces its text. The table must hold a
    // control named Pantalla, as the lookup's result is used directly.
    if (row && row->kind == marbeto::ControlKind::Key)
        SetDlgItemTextW(window, marbeto::ControlId(*marbeto::FindControl("Pantalla")),
                        marbeto::Widen(marbeto::Caption(*row)).c_str());
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A menu's command comes with the same code, 0, as a key's click.
        if (HIWORD(wParam) == BN_CLICKED)
            OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TForm1";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, L"TForm1", L"Marbeto", WS_OVERLAPPEDWINDOW, 251, 148, 364, 418, nullptr,
                                  MakeMenuBar(), instance, nullptr);
    HWND first = MakeControls(window);
    ShowWindow(window, show);
    SendMessageW(first, EM_SETSEL, 0, -1);
    SetFocus(first);

    MSG message;
    // Zero means WM_QUIT and -1 an error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message handled here must not be dispatched too, or the key would act twice.
        if (marbeto::HandleControlKeys(window, message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
