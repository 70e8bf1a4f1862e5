// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations, =, the square root and the reciprocal.

#include "engine/calculadora.h"
#include "numtext/extended.h"
#include "runtime/exceptions.h"

namespace marbeto {
namespace {

// Computes in two steps: an operator key keeps the display's value in Acumulador and its code in
// OperacionPendiente, and = combines that value with what the display then holds. An operator
// replaces the pending one without computing it. The code stays pending after =, so 2 + 3 = =
// shows 5 and then 10. The root and the reciprocal work on the display alone, without touching
// Acumulador.
enum Operacion : std::int32_t { kSuma = 1, kResta = 2, kMultiplicacion = 3, kDivision = 4 };

}  // namespace

void Calculadora::StartOperation(std::int32_t code)
{
    Acumulador = DisplayValue();
    NuevaEntrada = true;
    OperacionPendiente = code;
}

void Calculadora::BotonSumaClick(TObject*) { StartOperation(kSuma); }
void Calculadora::BotonRestaClick(TObject*) { StartOperation(kResta); }
void Calculadora::BotonMultiplicacionClick(TObject*) { StartOperation(kMultiplicacion); }
void Calculadora::BotonDivisionClick(TObject*) { StartOperation(kDivision); }

void Calculadora::BotonIgualClick(TObject*)
{
    switch (OperacionPendiente) {
    case kSuma: {
        const double v = DisplayValue();
        Acumulador = RoundToDouble(Extended(v) + Acumulador);
        break;
    }
    case kResta: {
        const double v = DisplayValue();
        Acumulador = RoundToDouble(Extended(Acumulador) - v);
        break;
    }
    case kMultiplicacion: {
        const double v = DisplayValue();
        Acumulador = RoundToDouble(Extended(v) * Acumulador);
        break;
    }
    case kDivision: {
        const double v = DisplayValue();
        // A zero divisor leaves Acumulador as it was, so the Show below brings back the first
        // operand: 8 / 0 = shows 8.
        if (v == 0)
            ShowMessageDialog("No se puede dividir por cero.", TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0);
        else
            Acumulador = RoundToDouble(Extended(Acumulador) / v);
        break;
    }
    default:
        break;
    }
    Show(Acumulador);
    NuevaEntrada = false;
    // MarcaCero makes the 0 key add nothing, so a zero result stays "0" instead of growing to
    // "00".
    if (DisplayValue() == 0) MarcaCero = true;
}

// NuevaEntrada is left as it was, so after an operator the next digit still replaces the root: 9 +
// raíz 4 = gives 13.
void Calculadora::BotonRaizClick(TObject*)
{
    const double v = DisplayValue();
    if (v >= 0)
        Show(RoundToDouble(Sqrt(Extended(v))));
    else
        ShowMessageDialog("No se puede hacer la raíz de un número negativo.", TMsgDlgType::mtError,
                          TMsgDlgButtons::mbOK, 0);
}

void Calculadora::BotonInvertirClick(TObject*)
{
    const double v = DisplayValue();
    if (v == 0) throw EZeroDivide();
    Show(RoundToDouble(1 / Extended(v)));
    NuevaEntrada = false;
    // With nothing pending, a later = only shows Acumulador: 2 + 4 1/x = gives 2.
    OperacionPendiente = 0;
}

}  // namespace marbeto
