// SPDX-License-Identifier: GPL-3.0-or-later
// The work area of a window's monitor.
#include "win32/work_area.h"

namespace marbeto {

Bounds WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace marbeto
