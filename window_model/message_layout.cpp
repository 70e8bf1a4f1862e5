// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog's layout, every window's.
#include "window_model/message_layout.h"

#include <algorithm>
#include <cmath>

namespace marbeto {
namespace {

int Px(double value) { return static_cast<int>(std::lround(value)); }

struct MessageBox {
    Extent text, box;
    bool scrolls;
};

// Wrapped within half the work area's width; past half its width or three fifths of its height,
// shown in a box of at most that size with scroll bars, wrapped again within the width the
// vertical bar leaves when it is too tall, lest the bar hide the end of every line.
MessageBox SizeMessage(const MessageMeasures& m)
{
    const Extent limit{m.workArea.width / 2, m.workArea.height * 3 / 5};
    Extent text = m.wrappedSize(limit.width);
    if (text.width <= limit.width && text.height <= limit.height)
        return {text, text, false};
    const int bar = m.scrollBarWidth;
    if (text.height > limit.height)
        text = m.wrappedSize(limit.width - bar);
    return {text, {std::min(text.width + bar, limit.width), std::min(text.height + bar, limit.height)}, true};
}

}  // namespace

Bounds DialogFrameOn(Extent client, const FrameThickness& thickness, const Bounds& area)
{
    const int width = client.width + thickness.left + thickness.right;
    const int height = client.height + thickness.top + thickness.bottom;
    return {area.left + std::max(0, (area.width - width) / 2), area.top + std::max(0, (area.height - height) / 2),
            width, height};
}

MessageLayout LayOutMessage(const MessageMeasures& m)
{
    const auto [text, box, scrolls] = SizeMessage(m);
    const int side = Px(2 * m.w);
    const int textLeft = side + m.iconSize + Px(2.5 * m.w);
    const int buttonWidth = std::max(Px(12.5 * m.w), m.okCaptionWidth + 8);
    const int buttonHeight = Px(1.75 * m.h);
    const int buttonTop = m.h + std::max(m.iconSize, box.height) + Px(1.25 * m.h);
    const Extent client{std::max(textLeft + box.width, buttonWidth + side) + side, buttonTop + buttonHeight + m.h};
    return {{side, m.h, m.iconSize, m.iconSize},
            {textLeft, m.h, box.width, box.height},
            text,
            scrolls,
            {(client.width - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight},
            client,
            DialogFrameOn(client, m.frame, m.workArea)};
}

}  // namespace marbeto
