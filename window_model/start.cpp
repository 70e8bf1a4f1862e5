// SPDX-License-Identifier: GPL-3.0-or-later
// The show modes that change the first window state.
#include "window_model/start.h"

namespace marbeto {

TWindowState StateForShowMode(int showMode)
{
    switch (showMode) {
    case 3: return TWindowState::wsMaximized;
    case 7: return TWindowState::wsMinimized;
    default: return TWindowState::wsNormal;
    }
}

}  // namespace marbeto
