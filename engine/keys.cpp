// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of keys: caption, control name and operation of each.

#include "engine/keys.h"

#include <algorithm>

namespace marbeto {
namespace {

using C = Calculadora;

// Captions and control names must each stay unique, because a search stops at the first match and
// a repeated one would hide the later row. The numbers in the control names follow no rule that
// could replace the table: 1/48 and *48 are Button19 and Button20, but *72 and 1/72 are Button21
// and Button22.
constexpr Key kKeys[] = {
    {"Pies --> m", "Button34", &C::Button34Click},
    {"m ---> Pies", "Button35", &C::Button35Click},
    {"Pulgadas --> mm", "Button37", &C::Button37Click},
    {"mm --> Pulgadas", "Button38", &C::Button38Click},
    {"1/32", "Button17", &C::Button17Click},
    {"*32", "Button18", &C::Button18Click},
    {"1/48", "Button19", &C::Button19Click},
    {"*48", "Button20", &C::Button20Click},
    {"*72", "Button21", &C::Button21Click},
    {"1/72", "Button22", &C::Button22Click},
    {"*144", "Button23", &C::Button23Click},
    {"1/144", "Button24", &C::Button24Click},
    {"0", "Boton0", &C::Boton0Click},
    {"3", "Boton3", &C::Boton3Click},
    {"2", "Boton2", &C::Boton2Click},
    {"1", "Boton1", &C::Boton1Click},
    {"6", "Boton6", &C::Boton6Click},
    {"5", "Boton5", &C::Boton5Click},
    {"4", "Boton4", &C::Boton4Click},
    {"9", "Boton9", &C::Boton9Click},
    {"8", "Boton8", &C::Boton8Click},
    {"7", "Boton7", &C::Boton7Click},
    {"+/-", "BotonSigno", &C::BotonSignoClick},
    {",", "Button12", &C::Button12Click},
    {"+", "BotonSuma", &C::BotonSumaClick},
    {"-", "BotonResta", &C::BotonRestaClick},
    {"*", "BotonMultiplicacion", &C::BotonMultiplicacionClick},
    {"/", "BotonDivision", &C::BotonDivisionClick},
    {"CE", "Button28", &C::Button28Click},
    {"raíz", "BotonRaiz", &C::BotonRaizClick},
    {"%", "Button30", nullptr},
    {"1/x", "BotonInvertir", &C::BotonInvertirClick},
    {"=", "BotonIgual", &C::BotonIgualClick},
    {"C", "BotonC", &C::BotonCClick},
    {"Retroceso", "BotonRetroceso", &C::BotonRetrocesoClick},
    {"MC", "BotonMC", &C::BotonMCClick},
    {"MR", "BotonMR", &C::BotonMRClick},
    {"M+", "BotonMMas", &C::BotonMMasClick},
    {"MS", "BotonMS", &C::BotonMSClick},
    {"1/24", "Button42", &C::Button42Click},
    {"*24", "Button43", &C::Button43Click},
};

// Searches the rows from the top and turns the end position into nullptr, so callers have one
// value to test for "not found" and never see a pointer past the table.
template <class Matches>
const Key* FindKey(Matches matches)
{
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys), matches);
    return found == std::end(kKeys) ? nullptr : found;
}

}  // namespace

// The span views the table itself and copies nothing, so a row reached through it has the same
// address as the one a lookup returns, and stays valid while the program runs.
std::span<const Key> Keys() { return kKeys; }

const Key* FindKeyByCaption(std::string_view caption)
{
    // The comparison is exact, byte for byte: "c" does not find "C", and "raíz" must come in the
    // same encoding as in the table.
    return FindKey([&](const Key& key) { return key.caption == caption; });
}

const Key* FindKeyByControl(std::string_view control)
{
    return FindKey([&](const Key& key) { return key.control == control; });
}

void Press(const Key& key, Calculadora& calculator)
{
    // Calling through a null member pointer is undefined, so this test is what lets "%" be pressed
    // without effect. The operations ignore their Sender, so a null one is enough.
    if (key.click) (calculator.*key.click)(nullptr);
}

}  // namespace marbeto
