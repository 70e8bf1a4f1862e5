// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server tells of the frame the window manager draws round a top-level window.

#include <QSize>
#include <QWidget>

namespace marbeto {

// The frame's thickness (_NET_FRAME_EXTENTS): the toolkit's own record of it can stay empty when
// the window manager moved a new window that did not fit the screen. An empty size where there is
// no X display or the window manager publishes none.
QSize FrameFromWindowManager(const QWidget& window);

// Whether a mouse button is held down on the X display: a window moving or changing size meanwhile
// is being dragged by the user through the window manager's frame. False where there is no X display.
bool MouseButtonHeld();

}  // namespace marbeto
