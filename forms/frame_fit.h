// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window's outer frame goes on the screen's work area.

#include <QRect>

namespace marbeto {

// The designed frame where the available area holds it; otherwise moved the least distance that
// brings it in, and no larger than the area.
QRect FitIntoArea(const QRect& frame, const QRect& area);

}  // namespace marbeto
