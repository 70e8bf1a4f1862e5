// SPDX-License-Identifier: GPL-3.0-or-later
// The tab order and the menu commands, read from the control and menu tables.
#include "window_model/order.h"

#include <algorithm>

namespace marbeto {

std::vector<const Control*> TabOrder()
{
    std::vector<const Control*> stops;
    for (const Control& row : Controls())
        if (row.tab >= 0)
            stops.push_back(&row);
    std::sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) { return a->tab < b->tab; });
    return stops;
}

const MenuEntry* MenuEntryFor(MenuCommand command)
{
    const MenuEntry* found = nullptr;
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.command != command)
            continue;
        if (found)
            return nullptr;
        found = &entry;
    }
    return found;
}

}  // namespace marbeto
