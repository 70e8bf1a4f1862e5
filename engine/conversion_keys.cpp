// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculadora.h"
#include "engine/conversion_factors.h"

namespace marbeto {

// Product rounded to 64 bits of significand, then once more to a double.
void Calculadora::ShowProduct(Extended factor) { Show(RoundToDouble(Extended(DisplayValue()) * factor)); }

void Calculadora::Button42Click(TObject*) { ShowProduct(factors::kEntre24); }
void Calculadora::Button43Click(TObject*) { ShowProduct(factors::kPor24); }
void Calculadora::Button17Click(TObject*) { ShowProduct(factors::kEntre32); }
void Calculadora::Button18Click(TObject*) { ShowProduct(factors::kPor32); }
void Calculadora::Button19Click(TObject*) { ShowProduct(factors::kEntre48); }
void Calculadora::Button20Click(TObject*) { ShowProduct(factors::kPor48); }
void Calculadora::Button22Click(TObject*) { ShowProduct(factors::kEntre72); }
void Calculadora::Button21Click(TObject*) { ShowProduct(factors::kPor72); }
void Calculadora::Button24Click(TObject*) { ShowProduct(factors::kEntre144); }
void Calculadora::Button23Click(TObject*) { ShowProduct(factors::kPor144); }

void Calculadora::Button34Click(TObject*) { ShowProduct(factors::kPiesAMetros); }
void Calculadora::Button35Click(TObject*) { ShowProduct(factors::kMetrosAPies); }
void Calculadora::Button37Click(TObject*) { ShowProduct(factors::kPulgadasAMilimetros); }
void Calculadora::Button38Click(TObject*) { ShowProduct(factors::kMilimetrosAPulgadas); }

}  // namespace marbeto
