// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The show mode the program was started with; the window model gives the first state it means.

#include "window_model/start.h"

namespace marbeto {

// The show mode the program was started with: the environment variable MARBETO_SHOW_MODE
// (a launcher sets it as a shortcut's "run" choice), or 10, the default, when it is absent or
// not a number.
int StartupShowMode();

}  // namespace marbeto
