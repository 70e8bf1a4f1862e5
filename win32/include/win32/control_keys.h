// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that walk and press a window's controls, as in a dialog but with no default button:
// for a window that is no dialog, where the dialog manager gives Enter to a key of its choice.

#include <windows.h>

namespace marbeto {

// Tab and Shift+Tab to the next and previous tab stop; an arrow key to the previous (Left, Up)
// or next (Right, Down) control of the focused one's group, unless the control takes the arrows
// itself, as an edit box does; Enter presses the focused key, as Space does on its own, and
// nothing elsewhere; Escape presses nothing. An edit box reached so has its whole text selected.
// True when MESSAGE was one of these keys for a control of WINDOW and is done with.
bool HandleControlKeys(HWND window, const MSG& message);

}  // namespace marbeto
