// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order Tab walks the controls in, and which menu entry runs which of the form's handlers.

#include <vector>

#include "controls/controls.h"

namespace marbeto {

// The controls Tab visits, by their tab places 0, 1, 2 and on.
std::vector<const Control*> TabOrder();

// The one entry that runs command, or nullptr when none or several do (a menu opened, a separator).
const MenuEntry* MenuEntryFor(MenuCommand command);

// Runs the form's handler for command, with sender; opening a menu and a separator run none.
template <class Form, class Sender>
void RunMenuCommand(Form& form, MenuCommand command, Sender* sender)
{
    switch (command) {
    case MenuCommand::Quit: form.Salir1Click(sender); break;
    case MenuCommand::Help: form.Ayuda2Click(sender); break;
    case MenuCommand::About: form.Acercade1Click(sender); break;
    case MenuCommand::OpenMenu:
    case MenuCommand::None: break;
    }
}

}  // namespace marbeto
