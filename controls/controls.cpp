// SPDX-License-Identifier: GPL-3.0-or-later
// The window's one control table and menu table, and the texts the menu shows.
#include "controls/controls.h"

#include <algorithm>

#include "engine/keys.h"

namespace marbeto {
namespace {

// Short names that keep each row of the table below to a line or two.
constexpr ControlKind K = ControlKind::Key;
constexpr Pointer A = Pointer::Ordinary;
constexpr Pointer H = Pointer::Hand;

// The frames the controls sit in, by the frame's own name.
constexpr std::string_view kScaleKeys = "Bevel1";
// Each of these must match the name of a Group row in the table, because a control is tied to its
// frame by name through FindControl.
constexpr std::string_view kKeypad = "Bevel2";
constexpr std::string_view kUnitKeys = "Bevel3";
// Used by the display, the label and the frames themselves. No row has an empty name, so looking
// this up with FindControl gives nullptr.
constexpr std::string_view kNoGroup = "";

// Row order carries meaning: ControlId counts rows, so a row inserted in the middle renumbers
// those after it. Tab order is a separate column running from 0 to 42 without gaps, with -1 for
// the frames and the label. Button17, for example, is row 6 but tab 5, because the Bevel1 row
// comes before it. Key rows leave their text empty, since Caption takes it from the key table.
// Bounds are in client coordinates even for a control in a frame, and must lie wholly inside that
// frame: Bevel1 spans 8 to 129 across and 88 to 297 down.
constexpr Control kControls[] = {
    {"Pantalla", ControlKind::Edit, {8, 8, 337, 32}, kNoGroup, 0, A, "0", "Pantalla",
     "El valor con el que trabaja la calculadora; se puede escribir en ella", ""},
    {"Button34", K, {16, 312, 57, 33}, kUnitKeys, 1, A, "", "pies a metros", "Convierte el valor de pies a metros",
     "Convierte pies a metros"},
    {"Button35", K, {80, 312, 57, 33}, kUnitKeys, 2, A, "", "metros a pies", "Convierte el valor de metros a pies",
     "Convierte metros a pies"},
    {"Button37", K, {152, 312, 89, 33}, kUnitKeys, 3, A, "", "pulgadas a milímetros",
     "Convierte el valor de pulgadas a milímetros", "Convierte pulgadas a milímetros"},
    {"Button38", K, {248, 312, 89, 33}, kUnitKeys, 4, A, "", "milímetros a pulgadas",
     "Convierte el valor de milímetros a pulgadas", "Convierte milímetros a pulgadas"},
    {"Bevel1", ControlKind::Group, {8, 88, 121, 209}, kNoGroup, -1, A, "", "Escalas",
     "Pasan medidas entre la realidad y las escalas de maqueta", ""},
    {"Button17", K, {16, 136, 49, 33}, kScaleKeys, 5, A, "", "dividir por 32", "Pasa una medida real a la escala 1/32",
     "Divide el valor por 32"},
    {"Button18", K, {72, 136, 49, 33}, kScaleKeys, 6, A, "", "multiplicar por 32",
     "Pasa una medida de escala 1/32 a la real", "Multiplica el valor por 32"},
    {"Button19", K, {16, 176, 49, 33}, kScaleKeys, 7, A, "", "dividir por 48", "Pasa una medida real a la escala 1/48",
     "Divide el valor por 48"},
    {"Button20", K, {72, 176, 49, 33}, kScaleKeys, 8, A, "", "multiplicar por 48",
     "Pasa una medida de escala 1/48 a la real", "Multiplica el valor por 48"},
    {"Button21", K, {72, 216, 49, 33}, kScaleKeys, 9, A, "", "multiplicar por 72",
     "Pasa una medida de escala 1/72 a la real", "Multiplica el valor por 72"},
    {"Button22", K, {16, 216, 49, 33}, kScaleKeys, 10, A, "", "dividir por 72", "Pasa una medida real a la escala 1/72",
     "Divide el valor por 72"},
    {"Button23", K, {72, 256, 49, 33}, kScaleKeys, 11, A, "", "multiplicar por 144",
     "Pasa una medida de escala 1/144 a la real", "Multiplica el valor por 144"},
    {"Button24", K, {16, 256, 49, 33}, kScaleKeys, 12, A, "", "dividir por 144",
     "Pasa una medida real a la escala 1/144", "Divide el valor por 144"},
    {"Bevel2", ControlKind::Group, {136, 48, 209, 249}, kNoGroup, -1, A, "", "Teclado",
     "Las cifras, las operaciones y la memoria", ""},
    {"Boton0", K, {144, 256, 33, 33}, kKeypad, 13, H, "", "0", "Escribe la cifra 0", ""},
    {"Boton3", K, {224, 216, 33, 33}, kKeypad, 14, H, "", "3", "Escribe la cifra 3", ""},
    {"Boton2", K, {184, 216, 33, 33}, kKeypad, 15, H, "", "2", "Escribe la cifra 2", ""},
    {"Boton1", K, {144, 216, 33, 33}, kKeypad, 16, H, "", "1", "Escribe la cifra 1", ""},
    {"Boton6", K, {224, 176, 33, 33}, kKeypad, 17, H, "", "6", "Escribe la cifra 6", ""},
    {"Boton5", K, {184, 176, 33, 33}, kKeypad, 18, H, "", "5", "Escribe la cifra 5", ""},
    {"Boton4", K, {144, 176, 33, 33}, kKeypad, 19, H, "", "4", "Escribe la cifra 4", ""},
    {"Boton9", K, {224, 136, 33, 33}, kKeypad, 20, H, "", "9", "Escribe la cifra 9", ""},
    {"Boton8", K, {184, 136, 33, 33}, kKeypad, 21, H, "", "8", "Escribe la cifra 8", ""},
    {"Boton7", K, {144, 136, 33, 33}, kKeypad, 22, H, "", "7", "Escribe la cifra 7", ""},
    {"BotonSigno", K, {224, 256, 33, 33}, kKeypad, 23, H, "", "cambiar signo", "Cambia el signo del valor", ""},
    {"Button12", K, {184, 256, 33, 33}, kKeypad, 24, H, "", "coma decimal", "Escribe una coma", ""},
    {"BotonSuma", K, {264, 256, 33, 33}, kKeypad, 25, H, "", "sumar",
     "Suma al valor el que se escriba a continuación", ""},
    {"BotonResta", K, {264, 216, 33, 33}, kKeypad, 26, H, "", "restar",
     "Resta del valor el que se escriba a continuación", ""},
    {"BotonMultiplicacion", K, {264, 176, 33, 33}, kKeypad, 27, H, "", "multiplicar",
     "Multiplica el valor por el que se escriba a continuación", ""},
    {"BotonDivision", K, {264, 136, 33, 33}, kKeypad, 28, H, "", "dividir",
     "Divide el valor por el que se escriba a continuación", ""},
    {"Button28", K, {144, 96, 57, 33}, kKeypad, 29, A, "", "borrar entrada",
     "Pone la pantalla a cero y conserva la operación pendiente", ""},
    {"BotonRaiz", K, {304, 136, 33, 33}, kKeypad, 30, H, "", "raíz cuadrada", "Calcula la raíz cuadrada del valor", ""},
    {"Button30", K, {304, 176, 33, 33}, kKeypad, 31, H, "", "por ciento", "No hace nada todavía", ""},
    {"BotonInvertir", K, {304, 216, 33, 33}, kKeypad, 32, H, "", "inverso", "Divide uno por el valor", ""},
    {"BotonIgual", K, {304, 256, 33, 33}, kKeypad, 33, H, "", "igual",
     "Calcula la operación pendiente y muestra el resultado", ""},
    {"BotonC", K, {208, 96, 57, 33}, kKeypad, 34, A, "", "borrar todo",
     "Pone la pantalla y el valor acumulado a cero", ""},
    {"BotonRetroceso", K, {272, 96, 65, 33}, kKeypad, 35, A, "", "Retroceso",
     "Borra el último carácter de la pantalla", ""},
    {"Bevel3", ControlKind::Group, {8, 304, 337, 49}, kNoGroup, -1, A, "", "Unidades",
     "Pasan medidas entre pies y metros y entre pulgadas y milímetros", ""},
    {"BotonMC", K, {144, 56, 33, 33}, kKeypad, 36, A, "", "borrar memoria", "Vacía la memoria", ""},
    {"BotonMR", K, {184, 56, 33, 33}, kKeypad, 37, A, "", "recuperar memoria",
     "Muestra el valor guardado en la memoria", ""},
    {"BotonMMas", K, {264, 56, 33, 33}, kKeypad, 38, A, "", "sumar a memoria", "Suma el valor al de la memoria", ""},
    {"BotonMS", K, {224, 56, 33, 33}, kKeypad, 39, A, "", "guardar en memoria", "Guarda el valor en la memoria", ""},
    {"CampoMemoria", ControlKind::Edit, {304, 56, 33, 32}, kKeypad, 40, A, "", "Indicador de memoria",
     "Muestra M cuando la memoria guarda un valor", ""},
    {"Button42", K, {16, 96, 49, 33}, kScaleKeys, 41, A, "", "dividir por 24", "Pasa una medida real a la escala 1/24",
     "Divide el valor por 24"},
    {"Button43", K, {72, 96, 49, 33}, kScaleKeys, 42, A, "", "multiplicar por 24",
     "Pasa una medida de escala 1/24 a la real", "Multiplica el valor por 24"},
    {"Label1", ControlKind::Label, {16, 56, 0, 0}, kNoGroup, -1, A, "VERSIÓN BETA", "", "", ""},
};

// The third column holds the name of the parent entry, not its caption, so Salir1 belongs to
// Archivo1; the two entries that leave it empty form the menu bar. Row order fixes the command
// numbers as well as the display order. The separator counts as a row too, which puts N1 at 2004
// and Acercade1 at 2005.
constexpr MenuEntry kMenu[] = {
    {"Archivo1", "&Archivo", "", MenuCommand::OpenMenu, "Abre el menú Archivo"},
    {"Salir1", "&Salir", "Archivo1", MenuCommand::Quit, "Cierra la calculadora"},
    {"Ayuda1", "A&yuda", "", MenuCommand::OpenMenu, "Abre el menú Ayuda"},
    {"Ayuda2", "&Temas de Ayuda", "Ayuda1", MenuCommand::Help, "Muestra la ayuda"},
    {"N1", "-", "Ayuda1", MenuCommand::None, ""},
    {"Acercade1", "&Acerca de", "Ayuda1", MenuCommand::About, "Muestra la versión y las direcciones de contacto"},
};

}  // namespace

// A const pointer at namespace scope is private to its source file unless declared extern first.
// The declarations in controls.h do that for this text and the two after it, so the header must
// stay included here.
const char* const kHelpPlaceholderText = "La ayuda estará implementada en la versión final.";

const char* const kEndedInPageText =
    "Marbeto ha terminado. El navegador no deja que una página cierre su pestaña: ciérrela usted.";

// The adjacent literals join into one string, so each line needs its own line feed. There are nine
// of them, which makes ten lines when split, the last two empty.
const char* const kAboutText =
    "Marbeto\n"
    "     VERSIÓN BETA\n"
    "\n"
    "Más información en:\n"
    "  https://marbeto.example\n"
    "\n"
    "Para cualquier sugerencia:\n"
    "  sugerencias@marbeto.example\n"
    "\n";

// The span views a constant array that lives as long as the program, so callers may keep pointers
// to its rows. ControlId relies on being given such a row.
std::span<const Control> Controls() { return kControls; }

std::span<const MenuEntry> MenuEntries() { return kMenu; }

// Compares the exact name, case included. Names are unique in the table, so the first match is the
// only one.
const Control* FindControl(std::string_view name)
{
    const auto* found = std::find_if(std::begin(kControls), std::end(kControls),
                                     [&](const Control& control) { return control.name == name; });
    // The end of the array is not a row and must not be dereferenced, so it is turned into nullptr
    // for the caller to test.
    return found == std::end(kControls) ? nullptr : found;
}

// The 47 controls take 1000 to 1046 and the 6 menu entries 2000 to 2005. The two ranges stay apart
// while there are no more than 1000 controls.
constexpr int kFirstControlId = 1000;
constexpr int kFirstMenuCommandId = 2000;

// The row comes from the address, so the argument must be a reference into kControls, not a copy
// of a row. Button34 is the second row and gets 1001.
int ControlId(const Control& control) { return kFirstControlId + static_cast<int>(&control - std::begin(kControls)); }

const Control* ControlById(int id)
{
    // Undoes ControlId. 999 gives row -1 and 1047 gives row 47, one past the last; both fail the
    // range check and return nullptr, as does a menu number such as 2003.
    const int row = id - kFirstControlId;
    return row >= 0 && row < static_cast<int>(std::size(kControls)) ? &kControls[row] : nullptr;
}

// Like ControlId, this works from the entry's address and needs a row of kMenu itself.
int MenuCommandId(const MenuEntry& entry) { return kFirstMenuCommandId + static_cast<int>(&entry - std::begin(kMenu)); }

const MenuEntry* MenuEntryById(int id)
{
    // 2001 gives row 1, Salir1. A control's number gives a negative row and so nullptr, which lets
    // a caller try one lookup and then the other.
    const int row = id - kFirstMenuCommandId;
    return row >= 0 && row < static_cast<int>(std::size(kMenu)) ? &kMenu[row] : nullptr;
}

std::string_view Caption(const Control& control)
{
    // Only keys are looked up, by the control's name, so renaming a key's row here without the key
    // table loses its caption. A key that is not found falls back to its text, which is empty in
    // this table.
    const Key* key = control.kind == ControlKind::Key ? FindKeyByControl(control.name) : nullptr;
    return key ? key->caption : control.text;
}

std::string AccessibleName(const Control& control)
{
    const std::string_view caption = Caption(control);
    // A digit key whose caption and words are both 5 is called "5", not "5, 5". Controls other
    // than keys use their words alone, so the label, which has none, gets an empty name.
    if (control.kind != ControlKind::Key || caption == control.words)
        return std::string(control.words);
    // A key with the caption M+ and the words "sumar a memoria" becomes "M+, sumar a memoria". The
    // first view is copied into a string because string views can't be joined with +.
    return std::string(caption) + ", " + std::string(control.words);
}

}  // namespace marbeto
