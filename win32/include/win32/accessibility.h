// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads in the window: each control's name and description from the control
// table, and each key's result told as it happens.

#include <windows.h>

#include <string>

#include "controls/controls.h"

namespace marbeto {

// From now on the control answers a screen reader's question for its accessible object with the
// system's own object for its kind, named and described as the row says. A row without words
// keeps the system's name, its caption.
void NameForScreenReaders(HWND control, const Control& row);

// Tells a screen reader the message as the result of an action in the window, spoken wherever the
// focus is; where the system cannot tell it (before Windows 10 1709, under Wine 8), nothing is told.
void TellScreenReader(HWND window, const std::string& message);

}  // namespace marbeto
