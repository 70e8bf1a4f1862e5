// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window whose children stand on a surface larger than its client area, reached with the
// system's scroll bars: the main window smaller than its controls, a message box's long text.

#include <windows.h>

#include "window_model/density.h"

namespace marbeto {

// How far the surface is scrolled, in pixels: its point shown at the client area's top left.
struct ScrollOffset {
    int x = 0, y = 0;
};

// Each bar's range set to the surface and its page to the client area, so that the system shows
// it only where the client area is smaller; the children kept within the new range.
void UpdateScrollBars(HWND window, Extent surface, ScrollOffset& offset);

// Scrolls bar (SB_HORZ or SB_VERT) to position, within its range, moving the children with it.
void ScrollTo(HWND window, int bar, int position, ScrollOffset& offset);

// Answers a scroll bar's request (WM_HSCROLL, WM_VSCROLL), a line being line pixels.
void Scroll(HWND window, int bar, WORD request, int line, ScrollOffset& offset);

}  // namespace marbeto
