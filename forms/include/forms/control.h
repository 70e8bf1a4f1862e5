// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every control of a form shares: its name, its place and its place in the tab order.

#include <QString>
#include <QWidget>

#include "runtime/tobject.h"

namespace marbeto {

// Places a control at Left, Top, Width, Height within its parent's client area.
inline void SetBounds(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}

// The tab place of a control that takes the focus by Tab; -1 for those that take none.
inline constexpr const char* kTabOrderProperty = "TabOrder";

inline void SetTabOrder(QWidget* control, int place) { control->setProperty(kTabOrderProperty, place); }

}  // namespace marbeto
