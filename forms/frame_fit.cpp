// SPDX-License-Identifier: GPL-3.0-or-later
// The outer frame brought onto the work area, so that its title bar and controls can be reached.
#include "frame_fit.h"

#include <algorithm>

namespace marbeto {

QRect FitIntoArea(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

}  // namespace marbeto
