// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_texts.h"

#include <algorithm>

namespace marbeto {
namespace {

// Holds a fixed table of Spanish texts and hands it out in two ways, whole as a span or one row at
// a time by control name. The rows are built at compile time and live as long as the program, so
// the views and pointers given to callers stay valid and nothing has to be freed. All four columns
// have the same type, so swapping two of them still compiles: keep the order control, name,
// description, tooltip. A row without a tooltip ends in an empty string, not a missing field.
constexpr AccessibleTexts kTexts[] = {
    {"Pantalla", "Pantalla", "El valor con el que trabaja la calculadora; se puede escribir en ella", ""},
    {"CampoMemoria", "Indicador de memoria", "Muestra M cuando la memoria guarda un valor", ""},

    {"Bevel1", "Escalas", "Pasan medidas entre la realidad y las escalas de maqueta", ""},
    {"Bevel2", "Teclado", "Las cifras, las operaciones y la memoria", ""},
    {"Bevel3", "Unidades", "Pasan medidas entre pies y metros y entre pulgadas y milímetros", ""},

    {"Button34", "pies a metros", "Convierte el valor de pies a metros", "Convierte pies a metros"},
    {"Button35", "metros a pies", "Convierte el valor de metros a pies", "Convierte metros a pies"},
    {"Button37", "pulgadas a milímetros", "Convierte el valor de pulgadas a milímetros",
     "Convierte pulgadas a milímetros"},
    {"Button38", "milímetros a pulgadas", "Convierte el valor de milímetros a pulgadas",
     "Convierte milímetros a pulgadas"},

    {"Button42", "dividir por 24", "Pasa una medida real a la escala 1/24", "Divide el valor por 24"},
    {"Button43", "multiplicar por 24", "Pasa una medida de escala 1/24 a la real", "Multiplica el valor por 24"},
    {"Button17", "dividir por 32", "Pasa una medida real a la escala 1/32", "Divide el valor por 32"},
    {"Button18", "multiplicar por 32", "Pasa una medida de escala 1/32 a la real", "Multiplica el valor por 32"},
    {"Button19", "dividir por 48", "Pasa una medida real a la escala 1/48", "Divide el valor por 48"},
    {"Button20", "multiplicar por 48", "Pasa una medida de escala 1/48 a la real", "Multiplica el valor por 48"},
    {"Button22", "dividir por 72", "Pasa una medida real a la escala 1/72", "Divide el valor por 72"},
    {"Button21", "multiplicar por 72", "Pasa una medida de escala 1/72 a la real", "Multiplica el valor por 72"},
    {"Button24", "dividir por 144", "Pasa una medida real a la escala 1/144", "Divide el valor por 144"},
    {"Button23", "multiplicar por 144", "Pasa una medida de escala 1/144 a la real",
     "Multiplica el valor por 144"},

    {"Boton0", "0", "Escribe la cifra 0", ""},
    {"Boton1", "1", "Escribe la cifra 1", ""},
    {"Boton2", "2", "Escribe la cifra 2", ""},
    {"Boton3", "3", "Escribe la cifra 3", ""},
    {"Boton4", "4", "Escribe la cifra 4", ""},
    {"Boton5", "5", "Escribe la cifra 5", ""},
    {"Boton6", "6", "Escribe la cifra 6", ""},
    {"Boton7", "7", "Escribe la cifra 7", ""},
    {"Boton8", "8", "Escribe la cifra 8", ""},
    {"Boton9", "9", "Escribe la cifra 9", ""},
    {"Button12", "coma decimal", "Escribe una coma", ""},
    {"BotonSigno", "cambiar signo", "Cambia el signo del valor", ""},

    {"BotonSuma", "sumar", "Suma al valor el que se escriba a continuación", ""},
    {"BotonResta", "restar", "Resta del valor el que se escriba a continuación", ""},
    {"BotonMultiplicacion", "multiplicar", "Multiplica el valor por el que se escriba a continuación", ""},
    {"BotonDivision", "dividir", "Divide el valor por el que se escriba a continuación", ""},
    {"BotonIgual", "igual", "Calcula la operación pendiente y muestra el resultado", ""},
    {"BotonRaiz", "raíz cuadrada", "Calcula la raíz cuadrada del valor", ""},
    {"BotonInvertir", "inverso", "Divide uno por el valor", ""},
    {"Button30", "por ciento", "No hace nada todavía", ""},

    {"Button28", "borrar entrada", "Pone la pantalla a cero y conserva la operación pendiente", ""},
    {"BotonC", "borrar todo", "Pone la pantalla y el valor acumulado a cero", ""},
    {"BotonRetroceso", "Retroceso", "Borra el último carácter de la pantalla", ""},

    {"BotonMC", "borrar memoria", "Vacía la memoria", ""},
    {"BotonMR", "recuperar memoria", "Muestra el valor guardado en la memoria", ""},
    {"BotonMS", "guardar en memoria", "Guarda el valor en la memoria", ""},
    {"BotonMMas", "sumar a memoria", "Suma el valor al de la memoria", ""},

    {"Archivo1", "Archivo", "Abre el menú Archivo", ""},
    {"Salir1", "Salir", "Cierra la calculadora", ""},
    {"Ayuda1", "Ayuda", "Abre el menú Ayuda", ""},
    {"Ayuda2", "Temas de Ayuda", "Muestra la ayuda", ""},
    {"Acercade1", "Acerca de", "Muestra la versión y las direcciones de contacto", ""},
};

}  // namespace

// The span takes its length from the array, so a new row shows up here without a count to update.
// It copies nothing, and callers see the rows in the order written above.
std::span<const AccessibleTexts> AccessibleTextsTable() { return kTexts; }

// The comparison is exact and case-sensitive: "BotonMS" finds its row, "botonms" gives nullptr. A
// name with no row, such as "Label1", also gives nullptr, so test the result before using it. The
// pointer leads into the table itself and must not be deleted.
const AccessibleTexts* FindAccessibleTexts(std::string_view control)
{
    // The iterators of a plain array are pointers, which is why the result can be returned as it
    // is. The search runs from the top and stops at the first match, so a second row with the same
    // control name would be hidden by the earlier one.
    const auto* found =
        std::find_if(std::begin(kTexts), std::end(kTexts), [&](const AccessibleTexts& t) { return t.control == control; });
    // A failed search yields the address one past the last row, which must not be read; it becomes
    // nullptr here so that callers have a simple test for "not found".
    return found == std::end(kTexts) ? nullptr : found;
}

}  // namespace marbeto
