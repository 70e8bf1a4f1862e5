// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two modal boxes: the message dialog of the calculator and its menu, and the
// error box that reports a failure.

#include <windows.h>

#include <string>

#include "runtime/message_dialog.h"

namespace marbeto {

// The message dialog: the text beside the type's system icon, one OK button, centred on the
// screen of owner, which stays disabled while it is open. mrOk when OK (Enter, Space, Escape)
// ends it, mrCancel when it is closed another way.
int ShowMessageDialog(HWND owner, const std::wstring& text, TMsgDlgType type);

// The error box: the system's message box with the caption "Marbeto" and the stop icon.
void ShowErrorBox(HWND owner, const std::string& text);

}  // namespace marbeto
