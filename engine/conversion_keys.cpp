// SPDX-License-Identifier: GPL-3.0-or-later
// The scale keys (by 24, 32, 48, 72 and 144) and the feet/metres and inches/mm keys.

#include "engine/calculadora.h"
#include "engine/conversion_factors.h"

namespace marbeto {
namespace {

// Product rounded to 64 bits of significand, then once more to a double.
double Product(double value, Extended factor) { return RoundToDouble(Extended(value) * factor); }

}  // namespace

// The scale and unit keys rewrite the display and leave NuevaEntrada and the pending operation
// alone. So 12 + *24 = gives 12 + 288 = 300, while a 5 typed after 12 1/24 is appended to the
// result, making 0,55.
void Calculadora::Button42Click(TObject*) { Show(Product(DisplayValue(), factors::kEntre24)); }
void Calculadora::Button43Click(TObject*) { Show(Product(DisplayValue(), factors::kPor24)); }
void Calculadora::Button17Click(TObject*) { Show(Product(DisplayValue(), factors::kEntre32)); }
void Calculadora::Button18Click(TObject*) { Show(Product(DisplayValue(), factors::kPor32)); }
void Calculadora::Button19Click(TObject*) { Show(Product(DisplayValue(), factors::kEntre48)); }
void Calculadora::Button20Click(TObject*) { Show(Product(DisplayValue(), factors::kPor48)); }
// The factor must stay extended until the product is rounded: 49 gives 0,680555555555556 here,
// where a product in doubles would end in 555.
void Calculadora::Button22Click(TObject*) { Show(Product(DisplayValue(), factors::kEntre72)); }
void Calculadora::Button21Click(TObject*) { Show(Product(DisplayValue(), factors::kPor72)); }
void Calculadora::Button24Click(TObject*) { Show(Product(DisplayValue(), factors::kEntre144)); }
void Calculadora::Button23Click(TObject*) { Show(Product(DisplayValue(), factors::kPor144)); }

void Calculadora::Button34Click(TObject*) { Show(Product(DisplayValue(), factors::kPiesAMetros)); }
// The input is the shown text of at most fifteen digits, so a trip there and back can miss the
// start: 1 becomes 3,28083989501312 and then, by the feet key, 0,999999999999999.
void Calculadora::Button35Click(TObject*) { Show(Product(DisplayValue(), factors::kMetrosAPies)); }
void Calculadora::Button37Click(TObject*) { Show(Product(DisplayValue(), factors::kPulgadasAMilimetros)); }
void Calculadora::Button38Click(TObject*) { Show(Product(DisplayValue(), factors::kMilimetrosAPulgadas)); }

}  // namespace marbeto
