// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show mode the program was started with, and the main form's first state that follows.

namespace marbeto {

// The first state of the main form, from the show mode the program was started with.
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// Show mode 3 maximises, 7 minimises, every other mode (and none) gives a normal window.
TWindowState WindowStateForShowMode(int showMode);

// The show mode the program was started with: the environment variable MARBETO_SHOW_MODE
// (a launcher sets it as a shortcut's "run" choice), or 10, the default, when it is absent or
// not a number.
int StartupShowMode();

}  // namespace marbeto
