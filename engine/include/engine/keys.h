// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key that has an operation: its caption, its control's name and its click method.

#include <span>
#include <string_view>

#include "engine/calculadora.h"

namespace marbeto {

struct Key {
    std::string_view caption;
    std::string_view control;
    void (Calculadora::*click)(TObject*);  // null for "%", which has no operation
};

// The window's 41 keys, in the order the window declares them.
std::span<const Key> Keys();

// The key with this exact caption, or nullptr.
const Key* FindKeyByCaption(std::string_view caption);

// The key of the control with this name, or nullptr.
const Key* FindKeyByControl(std::string_view control);

// Runs the key's operation, if it has one.
void Press(const Key& key, Calculadora& calculator);

}  // namespace marbeto
