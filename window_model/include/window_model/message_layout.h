// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message dialog's layout from its font's measures: the icon, the message beside it, the OK
// button below both, and the frame centred on the work area. A message too long for the screen
// scrolls within a box that fits, so the caption and the OK button stay on screen.

#include <functional>

#include "controls/controls.h"
#include "window_model/density.h"

namespace marbeto {

// How thick a window's frame is on each side, the title bar in the top.
struct FrameThickness {
    int left, top, right, bottom;
};

struct MessageMeasures {
    double w;  // the font's average letter width: "A" to "Z" and "a" to "z" over 52
    int h;     // the font's character height
    int iconSize;
    int okCaptionWidth;
    int scrollBarWidth;
    Bounds workArea;
    FrameThickness frame;
    // The message's size laid out with word wrapping and tab expansion within width; wider where
    // a word is.
    std::function<Extent(int width)> wrappedSize;
};

struct MessageLayout {
    Bounds icon;
    Bounds message;  // the box the message stands in, in the client area
    Extent text;     // the message as wrapped: larger than its box when it scrolls
    bool scrolls;
    Bounds ok;
    Extent client;
    Bounds frame;  // the outer frame on the screen
};

MessageLayout LayOutMessage(const MessageMeasures& measures);

// A dialog's outer frame round client, centred on area; where it is larger, from the area's top
// left corner, so that its caption can be reached.
Bounds DialogFrameOn(Extent client, const FrameThickness& thickness, const Bounds& area);

}  // namespace marbeto
