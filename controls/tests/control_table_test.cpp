// SPDX-License-Identifier: GPL-3.0-or-later
// The table's frame column against the frames' bounds, and its menu command column.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/controls.h"

namespace marbeto {
namespace {

bool Inside(const Bounds& inner, const Bounds& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TEST(ControlGroups, EachControlNamesTheFrameItLiesInAndNoneOtherHolds)
{
    std::map<std::string_view, int> members;
    for (const Control& control : Controls()) {
        for (const Control& frame : Controls()) {
            if (frame.kind != ControlKind::Group || &frame == &control)
                continue;
            EXPECT_EQ(Inside(control.bounds, frame.bounds), control.group == frame.name)
                << control.name << " and " << frame.name;
        }
        if (!control.group.empty()) {
            const Control* frame = FindControl(control.group);
            ASSERT_NE(frame, nullptr) << control.name;
            EXPECT_EQ(frame->kind, ControlKind::Group) << control.name;
        }
        ++members[control.group];
    }
    // Ten scale keys; twenty keypad keys, three clear keys, four memory keys and the indicator;
    // four unit keys; the display, the label and the three frames in none.
    const std::map<std::string_view, int> expected{{"Bevel1", 10}, {"Bevel2", 28}, {"Bevel3", 4}, {"", 5}};
    EXPECT_EQ(members, expected);
}

TEST(MenuCommands, EachCommandHasOneEntryAndMenuBarEntriesOpenTheirMenu)
{
    std::map<MenuCommand, std::vector<std::string>> entries;
    for (const MenuEntry& entry : MenuEntries())
        entries[entry.command].emplace_back(entry.name);
    const std::map<MenuCommand, std::vector<std::string>> expected{
        {MenuCommand::OpenMenu, {"Archivo1", "Ayuda1"}},
        {MenuCommand::Quit, {"Salir1"}},
        {MenuCommand::Help, {"Ayuda2"}},
        {MenuCommand::About, {"Acercade1"}},
        {MenuCommand::None, {"N1"}},
    };
    EXPECT_EQ(entries, expected);
    for (const MenuEntry& entry : MenuEntries())
        EXPECT_EQ(entry.command == MenuCommand::OpenMenu, entry.menu.empty()) << entry.name;
}

}  // namespace
}  // namespace marbeto
