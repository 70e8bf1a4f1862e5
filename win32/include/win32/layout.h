// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed places, in pixels at 96 dots per inch, brought to the density of the screen the
// window is on: plain arithmetic, so that it can be tested without a window.

#include <span>

#include "controls/controls.h"

namespace marbeto {

constexpr int kDesignDpi = 96;

// pixels at 96 dots per inch at dpi, rounded half away from zero.
int ScaleToDpi(int pixels, int dpi);

Bounds ScaleBounds(const Bounds& bounds, int dpi);

struct Extent {
    int width, height;
};

// The client area that shows every control whole, from the origin to the farthest edges.
Extent ControlsExtent(std::span<const Control> controls, int dpi);

// The main window's outer frame at dpi, moved into area (the screen's work area) where it would
// stand out of it.
Bounds WindowBoundsIn(const Bounds& area, int dpi);

}  // namespace marbeto
