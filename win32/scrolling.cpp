// SPDX-License-Identifier: GPL-3.0-or-later
// The system's scroll bars moving a window's children.
#include "win32/scrolling.h"

namespace marbeto {

void UpdateScrollBars(HWND window, Extent surface, ScrollOffset& offset)
{
    for (const int bar : {SB_HORZ, SB_VERT}) {
        RECT client{};
        GetClientRect(window, &client);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = (bar == SB_HORZ ? surface.width : surface.height) - 1;
        info.nPage = static_cast<UINT>(bar == SB_HORZ ? client.right : client.bottom);
        SetScrollInfo(window, bar, &info, TRUE);
        ScrollTo(window, bar, GetScrollPos(window, bar), offset);
    }
}

void ScrollTo(HWND window, int bar, int position, ScrollOffset& offset)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
    GetScrollInfo(window, bar, &info);  // within the range now
    int& along = bar == SB_HORZ ? offset.x : offset.y;
    const int moved = along - info.nPos;
    if (moved == 0)
        return;
    along = info.nPos;
    ScrollWindowEx(window, bar == SB_HORZ ? moved : 0, bar == SB_VERT ? moved : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void Scroll(HWND window, int bar, WORD request, int line, ScrollOffset& offset)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP: ScrollTo(window, bar, info.nPos - line, offset); break;
    case SB_LINEDOWN: ScrollTo(window, bar, info.nPos + line, offset); break;
    case SB_PAGEUP: ScrollTo(window, bar, info.nPos - page, offset); break;
    case SB_PAGEDOWN: ScrollTo(window, bar, info.nPos + page, offset); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(window, bar, info.nTrackPos, offset); break;
    case SB_TOP: ScrollTo(window, bar, info.nMin, offset); break;
    case SB_BOTTOM: ScrollTo(window, bar, info.nMax, offset); break;
    default: break;
    }
}

}  // namespace marbeto
