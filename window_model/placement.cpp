// SPDX-License-Identifier: GPL-3.0-or-later
// The frame brought onto the work area.
#include "window_model/placement.h"

#include <algorithm>

#include "window_model/density.h"

namespace marbeto {

// Fits a frame to an area by cutting its size first and then moving it; MainFrameOn does this with
// the designed window, scaled beforehand because the area is in screen pixels.
Bounds FrameOnWorkArea(const Bounds& frame, const Bounds& area)
{
    const int width = std::min(frame.width, area.width);
    const int height = std::min(frame.height, area.height);
    // The cut width keeps clamp's upper bound from falling below its lower one.
    return {std::clamp(frame.left, area.left, area.left + area.width - width),
            std::clamp(frame.top, area.top, area.top + area.height - height), width, height};
}

Bounds MainFrameOn(const Bounds& area, int dpi) { return FrameOnWorkArea(ScaleBounds(kWindowBounds, dpi), area); }

}  // namespace marbeto
