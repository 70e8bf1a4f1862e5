// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server tells of the frame the window manager draws round a top-level window.

#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>

namespace marbeto {

// The frame's thickness on each side (_NET_FRAME_EXTENTS), asked of the X server now: the
// toolkit's own record of it can stay empty when the window manager moved a new window that did
// not fit the screen, and can keep an old thickness after the window manager has changed the
// frame of a mapped window. Nothing where there is no X display or the window manager publishes
// none.
std::optional<QMargins> FrameFromWindowManager(const QWidget& window);

// The frame's thickness in the window's device-independent pixels, from _NET_FRAME_EXTENTS's
// four numbers (left, right, top, bottom, in device pixels) and the window's pixel ratio.
QMargins FrameMarginsFromExtents(std::span<const std::uint32_t, 4> extents, qreal devicePixelRatio);

// Whether a mouse button is held down on the X display: a window moving or changing size meanwhile
// is being dragged by the user through the window manager's frame. False where there is no X display.
bool MouseButtonHeld();

}  // namespace marbeto
