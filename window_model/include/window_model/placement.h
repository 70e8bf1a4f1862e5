// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window's outer frame stands on the screen's work area.

#include "controls/controls.h"

namespace marbeto {

// frame where area holds it; otherwise no larger than area and moved the least distance that
// brings it in, so that the title bar and the controls can be reached (the client area scrolls).
Bounds FrameOnWorkArea(const Bounds& frame, const Bounds& area);

// The main window's designed frame at dpi, on area.
Bounds MainFrameOn(const Bounds& area, int dpi);

}  // namespace marbeto
