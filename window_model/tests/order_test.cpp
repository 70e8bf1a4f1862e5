// SPDX-License-Identifier: GPL-3.0-or-later
// The tab order and the menu commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_model/order.h"

namespace marbeto {
namespace {

// Checks the tab order and the menu against the real control and menu tables, so a change to
// either table can fail here. The menu test runs every entry through RunMenuCommand on a recording
// form, then looks each command up with MenuEntryFor.
TEST(TabOrder, WalksPlacesZeroToFortyTwoWithoutGaps)
{
    const std::vector<const Control*> order = TabOrder();
    // Stops the test on a wrong count, since the fixed indexes below need the elements to exist.
    ASSERT_EQ(order.size(), 43u);
    for (std::size_t place = 0; place < order.size(); ++place)
        EXPECT_EQ(order[place]->tab, static_cast<int>(place)) << order[place]->name;
    EXPECT_EQ(order.front()->name, "Pantalla");
    EXPECT_EQ(order[1]->name, "Button34");
    EXPECT_EQ(order[13]->name, "Boton0");
    EXPECT_EQ(order.back()->name, "Button43");
}

// A form that writes down which handler ran, with what.
struct RecordingForm {
    // Each line keeps the value behind the sender, which shows that the pointer reached the
    // handler.
    std::vector<std::string> ran;
    void Salir1Click(const int* sender) { ran.push_back("Salir1 " + std::to_string(*sender)); }
    void Ayuda2Click(const int* sender) { ran.push_back("Ayuda2 " + std::to_string(*sender)); }
    void Acercade1Click(const int* sender) { ran.push_back("Acercade1 " + std::to_string(*sender)); }
};

TEST(MenuCommands, EachCommandRunsItsEntrysHandlerOnce)
{
    RecordingForm form;
    const int sender = 7;
    for (const MenuEntry& entry : MenuEntries())
        RunMenuCommand(form, entry.command, &sender);
    // The entries that open a menu or separate others are run too, and add nothing.
    EXPECT_EQ(form.ran, (std::vector<std::string>{"Salir1 7", "Ayuda2 7", "Acercade1 7"}));

    EXPECT_EQ(MenuEntryFor(MenuCommand::Quit)->name, "Salir1");
    EXPECT_EQ(MenuEntryFor(MenuCommand::Help)->name, "Ayuda2");
    EXPECT_EQ(MenuEntryFor(MenuCommand::About)->name, "Acercade1");
    EXPECT_EQ(MenuEntryFor(MenuCommand::OpenMenu), nullptr);  // Archivo1 and Ayuda1
    // The lookup goes by count alone: None has a single entry, so it is found although it runs no
    // handler.
    EXPECT_EQ(MenuEntryFor(MenuCommand::None)->name, "N1");
}

}  // namespace
}  // namespace marbeto
