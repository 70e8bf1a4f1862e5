// SPDX-License-Identifier: GPL-3.0-or-later
// The designed places at a screen's density.
#include "window_model/density.h"

#include <algorithm>

namespace marbeto {

// Scales designed pixels to a screen's density: ScaleBounds passes a rectangle's four numbers one
// by one through ScaleToDensity, and ControlsExtent keeps the farthest right and bottom edges of
// the rectangles so scaled.
int ScaleToDensity(int pixels, int dpi)
{
    // Widened before multiplying, so the product can't overflow an int.
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kDesignDpi / 2;
    // Division drops the fraction, so half is first added away from zero: 33 at 120 is 3960, with
    // 48 is 4008, giving 41.
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi : (product - half) / kDesignDpi);
}

Bounds ScaleBounds(const Bounds& bounds, int dpi)
{
    return {ScaleToDensity(bounds.left, dpi), ScaleToDensity(bounds.top, dpi), ScaleToDensity(bounds.width, dpi),
            ScaleToDensity(bounds.height, dpi)};
}

Extent ControlsExtent(std::span<const Control> controls, int dpi)
{
    // With no controls the extent stays 0 by 0.
    Extent extent{0, 0};
    for (const Control& control : controls) {
        const Bounds scaled = ScaleBounds(control.bounds, dpi);
        extent.width = std::max(extent.width, scaled.left + scaled.width);
        extent.height = std::max(extent.height, scaled.top + scaled.height);
    }
    return extent;
}

}  // namespace marbeto
