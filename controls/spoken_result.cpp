// SPDX-License-Identifier: GPL-3.0-or-later
// The message a screen reader is told after each key, for the Qt window and the Windows window.
#include "controls/spoken_result.h"

namespace marbeto {

bool IsMemoryKey(const Key& key)
{
    return key.click == &Calculadora::BotonMCClick || key.click == &Calculadora::BotonMRClick ||
           key.click == &Calculadora::BotonMSClick || key.click == &Calculadora::BotonMMasClick;
}

std::string ResultMessage(const Key& key, const ShownState& before, const ShownState& after)
{
    const bool tellDisplay = after.display != before.display || !IsMemoryKey(key);
    const bool tellMemory = after.indicator != before.indicator || IsMemoryKey(key);
    std::string message = tellDisplay ? after.display : "";
    if (tellMemory)
        message += std::string(tellDisplay ? ". " : "") +
                   (after.indicator.empty() ? "La memoria está vacía" : "La memoria guarda un valor");
    return message;
}

}  // namespace marbeto
