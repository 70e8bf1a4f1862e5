// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's first state, from the show mode the program was started with.

namespace marbeto {

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// The show mode of a program started with none asked for.
constexpr int kDefaultShowMode = 10;

// Show mode 3 maximises, 7 minimises, every other mode gives a normal window.
TWindowState StateForShowMode(int showMode);

}  // namespace marbeto
