// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window model's rectangles and frame thicknesses as Qt's, and back.

#include <QMargins>
#include <QRect>

#include "controls/controls.h"
#include "window_model/message_layout.h"

namespace marbeto {

inline Bounds ToBounds(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

inline QRect ToRect(const Bounds& bounds) { return {bounds.left, bounds.top, bounds.width, bounds.height}; }

inline FrameThickness ToThickness(const QMargins& frame)
{
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

}  // namespace marbeto
