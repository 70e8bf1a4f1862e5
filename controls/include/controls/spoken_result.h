// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told after a key, in the same words by every window.

#include <string>

#include "engine/keys.h"

namespace marbeto {

// What the window shows of the calculator: the display's text and the memory indicator's.
struct ShownState {
    std::string display;
    std::string indicator;  // "M" while the memory holds a value, else empty
};

// MC, MR, MS and M+.
bool IsMemoryKey(const Key& key);

// The display, which every key but a memory key is about, and the memory's state after a memory
// key or a change of the indicator, joined by ". ".
std::string ResultMessage(const Key& key, const ShownState& before, const ShownState& after);

}  // namespace marbeto
