// SPDX-License-Identifier: GPL-3.0-or-later
// The digits, the separator, the sign, backspace and the two clear keys.

#include "engine/calculadora.h"
#include "numtext/utf8.h"

namespace marbeto {

void Calculadora::AppendDigit(char digit)
{
    if (NuevaEntrada) {
        SetDisplayText("");
        NuevaEntrada = false;
    }
    SetDisplayText(GetDisplayText() + digit);
    MarcaCero = false;
}

void Calculadora::Boton0Click(TObject*)
{
    if (NuevaEntrada) {
        SetDisplayText("");
        NuevaEntrada = false;
    }
    if (MarcaCero) return;  // a zero is not repeated; after a new entry the display stays empty
    SetDisplayText(GetDisplayText() + "0");
}

void Calculadora::Boton1Click(TObject*) { AppendDigit('1'); }
void Calculadora::Boton2Click(TObject*) { AppendDigit('2'); }
void Calculadora::Boton3Click(TObject*) { AppendDigit('3'); }
void Calculadora::Boton4Click(TObject*) { AppendDigit('4'); }
void Calculadora::Boton5Click(TObject*) { AppendDigit('5'); }
void Calculadora::Boton6Click(TObject*) { AppendDigit('6'); }
void Calculadora::Boton7Click(TObject*) { AppendDigit('7'); }
void Calculadora::Boton8Click(TObject*) { AppendDigit('8'); }
void Calculadora::Boton9Click(TObject*) { AppendDigit('9'); }

// Always a literal ",", whatever separator the conversions use.
void Calculadora::Button12Click(TObject*)
{
    SetDisplayText(GetDisplayText() + ",");
    MarcaCero = false;
}

void Calculadora::BotonSignoClick(TObject*) { Show(-DisplayValue()); }

void Calculadora::BotonRetrocesoClick(TObject*)
{
    std::string text = GetDisplayText();
    if (text != "0") {
        text.erase(text.size() - LastCharLength(text));  // a whole character, never half of one
        SetDisplayText(text.empty() || text == "-" ? "0" : text);
    }
    if (DisplayValue() == 0) MarcaCero = true;
}

void Calculadora::BotonCClick(TObject*)
{
    SetDisplayText("0");
    Acumulador = 0;
}

void Calculadora::Button28Click(TObject*) { SetDisplayText("0"); }

}  // namespace marbeto
