// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of each control and menu item, and the tooltips of the scale and
// unit keys: one table, keyed by the control's name.

#include <span>
#include <string_view>

namespace marbeto {

struct AccessibleTexts {
    std::string_view control;      // the control's or menu item's name
    std::string_view name;         // what it is called; a key is named by its caption first, then this
    std::string_view description;  // what it does
    std::string_view toolTip;      // shown on hovering; empty for none
};

std::span<const AccessibleTexts> AccessibleTextsTable();

// The texts of the control with this name, or nullptr.
const AccessibleTexts* FindAccessibleTexts(std::string_view control);

}  // namespace marbeto
