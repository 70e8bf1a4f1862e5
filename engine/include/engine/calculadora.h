// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator engine: five state fields and one operation per key, all working on the
// display text through four window operations. The main window derives from it.

#include <cstdint>
#include <string>

#include "runtime/message_dialog.h"
#include "runtime/tobject.h"

namespace marbeto {

class Calculadora {
public:
    virtual ~Calculadora() = default;

    // Entry keys.
    void Boton0Click(TObject* Sender);
    void Boton1Click(TObject* Sender);
    void Boton2Click(TObject* Sender);
    void Boton3Click(TObject* Sender);
    void Boton4Click(TObject* Sender);
    void Boton5Click(TObject* Sender);
    void Boton6Click(TObject* Sender);
    void Boton7Click(TObject* Sender);
    void Boton8Click(TObject* Sender);
    void Boton9Click(TObject* Sender);
    void Button12Click(TObject* Sender);
    void BotonSignoClick(TObject* Sender);
    void BotonRetrocesoClick(TObject* Sender);
    void BotonCClick(TObject* Sender);
    void Button28Click(TObject* Sender);

    // Arithmetic keys.
    void BotonSumaClick(TObject* Sender);
    void BotonRestaClick(TObject* Sender);
    void BotonMultiplicacionClick(TObject* Sender);
    void BotonDivisionClick(TObject* Sender);
    void BotonIgualClick(TObject* Sender);
    void BotonRaizClick(TObject* Sender);
    void BotonInvertirClick(TObject* Sender);

    // Memory keys.
    void BotonMSClick(TObject* Sender);
    void BotonMRClick(TObject* Sender);
    void BotonMCClick(TObject* Sender);
    void BotonMMasClick(TObject* Sender);

    // Scale keys.
    void Button42Click(TObject* Sender);
    void Button43Click(TObject* Sender);
    void Button17Click(TObject* Sender);
    void Button18Click(TObject* Sender);
    void Button19Click(TObject* Sender);
    void Button20Click(TObject* Sender);
    void Button22Click(TObject* Sender);
    void Button21Click(TObject* Sender);
    void Button24Click(TObject* Sender);
    void Button23Click(TObject* Sender);

    // Unit keys.
    void Button34Click(TObject* Sender);
    void Button35Click(TObject* Sender);
    void Button37Click(TObject* Sender);
    void Button38Click(TObject* Sender);

    double Acumulador = 0;
    double Memoria = 0;
    bool MarcaCero = true;
    bool NuevaEntrada = false;
    std::int32_t OperacionPendiente = 0;  // 1 add, 2 subtract, 3 multiply, 4 divide, else none

protected:
    // The engine's only ways to reach the window.
    virtual std::string GetDisplayText() const = 0;
    virtual void SetDisplayText(const std::string& text) = 0;
    virtual void SetMemoryIndicator(const std::string& text) = 0;
    virtual int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                  int helpContext) = 0;

private:
    double DisplayValue() const;
    void Show(double x);
    void AppendDigit(char digit);
    void StartOperation(std::int32_t code);
};

}  // namespace marbeto
