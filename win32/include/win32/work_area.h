// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work area a window is placed on: its monitor's, without the task bar.

#include <windows.h>

#include "controls/controls.h"

namespace marbeto {

// The work area of the monitor nearest to window, in screen pixels.
Bounds WorkAreaOf(HWND window);

}  // namespace marbeto
