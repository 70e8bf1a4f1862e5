// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator as every window has it: the engine and the menu's three commands, of which only
// ending the program is the window's own.

#include "engine/calculadora.h"

namespace marbeto {

class CalculatorForm : public Calculadora {
public:
    // Ends the program the way the window's system ends one.
    virtual void Salir1Click(TObject* Sender) = 0;
    // The help placeholder in a warning box.
    void Ayuda2Click(TObject* Sender);
    // The about text in an information box.
    void Acercade1Click(TObject* Sender);
};

}  // namespace marbeto
