#pragma once
// Every key that has an operation: its caption, its control's name and its click method.

#include <span>
#include <string_view>

#include "engine/calculadora.h"

namespace marbeto {

struct Key {
    std::string_view caption;
    std::string_view control;
    void (Calculadora::*click)(TObject*);
};

// The 40 keys with an operation, in the order the window declares them; "%" is not among them.
std::span<const Key> Keys();

// The key with this exact caption, or nullptr.
const Key* FindKeyByCaption(std::string_view caption);

}  // namespace marbeto
