// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designed places, in pixels at 96 dots per inch, brought to the density of a screen.

#include <span>

#include "controls/controls.h"

namespace marbeto {

constexpr int kDesignDpi = 96;

// pixels at 96 dots per inch at dpi, rounded half away from zero.
int ScaleToDensity(int pixels, int dpi);

Bounds ScaleBounds(const Bounds& bounds, int dpi);

struct Extent {
    int width, height;
    friend bool operator==(const Extent&, const Extent&) = default;
};

// The client area that shows every control whole, from the origin to the farthest edges.
Extent ControlsExtent(std::span<const Control> controls, int dpi);

}  // namespace marbeto
