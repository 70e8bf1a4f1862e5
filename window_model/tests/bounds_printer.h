// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rectangles and sizes in a failed comparison, as left, top, width by height.

#include <ostream>

#include "controls/controls.h"
#include "window_model/density.h"

namespace marbeto {

inline void PrintTo(const Bounds& b, std::ostream* out)
{
    *out << "(" << b.left << ", " << b.top << ", " << b.width << "x" << b.height << ")";
}

inline void PrintTo(const Extent& e, std::ostream* out) { *out << e.width << "x" << e.height; }

}  // namespace marbeto
