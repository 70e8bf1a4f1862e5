// SPDX-License-Identifier: GPL-3.0-or-later
// The designed places at the screen's density.
#include "win32/layout.h"

#include <algorithm>

namespace marbeto {

int ScaleToDpi(int pixels, int dpi)
{
    const long long product = static_cast<long long>(pixels) * dpi;
    const long long half = kDesignDpi / 2;
    // Integer division truncates towards zero, so half is added with the product's sign: -3 at 144
    // gives (-432 - 48) / 96 = -5.
    return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi : (product - half) / kDesignDpi);
}

Bounds ScaleBounds(const Bounds& bounds, int dpi)
{
    return {ScaleToDpi(bounds.left, dpi), ScaleToDpi(bounds.top, dpi), ScaleToDpi(bounds.width, dpi),
            ScaleToDpi(bounds.height, dpi)};
}

Extent ControlsExtent(std::span<const Control> controls, int dpi)
{
    Extent extent{0, 0};
    for (const Control& control : controls) {
        const Bounds scaled = ScaleBounds(control.bounds, dpi);
        // Sums the already rounded left and width, which can differ by a pixel from scaling their
        // sum. With no controls the extent stays 0 by 0.
        extent.width = std::max(extent.width, scaled.left + scaled.width);
        extent.height = std::max(extent.height, scaled.top + scaled.height);
    }
    return extent;
}

Bounds WindowBoundsIn(const Bounds& area, int dpi)
{
    Bounds window = ScaleBounds(kWindowBounds, dpi);
    // std::clamp needs low <= high; max(0, ...) ensures it when the window is wider than the area,
    // which then keeps its size and starts at area.left.
    window.left = std::clamp(window.left, area.left, area.left + std::max(0, area.width - window.width));
    window.top = std::clamp(window.top, area.top, area.top + std::max(0, area.height - window.height));
    return window;
}

}  // namespace marbeto
