// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating-point unit's setting.

namespace marbeto {

// Clears every floating-point exception flag and loads the calculator's setting:
// 64-bit significand, round to nearest, all traps masked (faults are found by explicit checks).
// Called at start-up and again after every failure, so each key starts from a clean unit.
void ResetFloatingPointUnit();

}  // namespace marbeto
