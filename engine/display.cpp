// SPDX-License-Identifier: GPL-3.0-or-later
// The display text read as the working value, and a result written back to it.

#include "engine/calculadora.h"
#include "numtext/number_to_text.h"
#include "numtext/text_to_number.h"

namespace marbeto {

double Calculadora::DisplayValue() const { return TextToNumber(GetDisplayText()); }

void Calculadora::Show(double x) { SetDisplayText(NumberToText(x)); }

}  // namespace marbeto
