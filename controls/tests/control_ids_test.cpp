// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers another process finds the controls and menu entries by.

#include <gtest/gtest.h>

#include <set>

#include "controls/controls.h"

namespace marbeto {
namespace {

// Takes each row to its number and back and compares addresses, then tries numbers just outside
// both ranges, which must find nothing.
TEST(ControlIds, LeadBackToTheirRowAndNoOther)
{
    std::set<int> taken;
    for (const Control& control : Controls()) {
        EXPECT_EQ(ControlById(ControlId(control)), &control) << control.name;
        taken.insert(ControlId(control));
    }
    for (const MenuEntry& entry : MenuEntries()) {
        EXPECT_EQ(MenuEntryById(MenuCommandId(entry)), &entry) << entry.name;
        taken.insert(MenuCommandId(entry));
    }
    // The set drops repeats, so equal sizes mean that no number serves two rows, even across the
    // two tables.
    EXPECT_EQ(taken.size(), Controls().size() + MenuEntries().size());
    // The ends are computed from the last rows, so they move along when a row is added.
    for (int outside : {0, 999, ControlId(Controls().back()) + 1, 1999, MenuCommandId(MenuEntries().back()) + 1}) {
        EXPECT_EQ(ControlById(outside), nullptr) << outside;
        EXPECT_EQ(MenuEntryById(outside), nullptr) << outside;
    }
}

}  // namespace
}  // namespace marbeto
