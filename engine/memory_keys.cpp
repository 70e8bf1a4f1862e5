// SPDX-License-Identifier: GPL-3.0-or-later
// The memory keys MS, MR, MC and M+, and the memory indicator.

#include "engine/calculadora.h"
#include "numtext/extended.h"

namespace marbeto {
namespace {

const char* const kIndicadorMemoria = " M";

}  // namespace

// MS and M+ skip a display text of exactly "0"; "00" or "0,0" are stored.
void Calculadora::BotonMSClick(TObject*)
{
    if (GetDisplayText() == "0") return;
    Memoria = DisplayValue();
    SetMemoryIndicator(kIndicadorMemoria);
}

void Calculadora::BotonMRClick(TObject*)
{
    if (Memoria == 0) return;
    Show(Memoria);
}

void Calculadora::BotonMCClick(TObject*)
{
    Memoria = 0;
    SetMemoryIndicator("");
}

void Calculadora::BotonMMasClick(TObject*)
{
    if (GetDisplayText() == "0") return;
    const double v = DisplayValue();
    Memoria = RoundToDouble(Extended(v) + Memoria);
    SetMemoryIndicator(kIndicadorMemoria);
}

}  // namespace marbeto
