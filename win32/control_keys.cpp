// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that walk and press a window's controls, with no default button.
#include "win32/control_keys.h"

namespace marbeto {
namespace {

void MoveFocus(HWND window, HWND next)
{
    if (!next)
        return;
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
    // The focus drawn from now on, as the dialog keys have it drawn once the keyboard is used.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// A push button, whatever its look: Enter presses it as a click would.
void Press(HWND key)
{
    SendMessageW(GetParent(key), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(key), BN_CLICKED),
                 reinterpret_cast<LPARAM>(key));
}

}  // namespace

bool HandleControlKeys(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || !IsChild(window, message.hwnd))
        return false;
    HWND focus = message.hwnd;
    const auto code = static_cast<UINT>(
        SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
        return false;
    switch (message.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        MoveFocus(window, GetNextDlgTabItem(window, focus, GetKeyState(VK_SHIFT) < 0));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS)
            return false;
        MoveFocus(window, GetNextDlgGroupItem(window, focus, message.wParam == VK_LEFT || message.wParam == VK_UP));
        return true;
    case VK_RETURN:
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            Press(focus);
        return true;
    case VK_ESCAPE: return true;
    default: return false;
    }
}

}  // namespace marbeto
