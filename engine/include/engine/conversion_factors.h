// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scale and unit factors, each in the precision that decides the last digit of its results.
// A division by a fixed number is a multiplication by its stored reciprocal.

#include "numtext/extended.h"

namespace marbeto::factors {

// Exact values, held as singles.
constexpr float kPor24 = 24.0f;
constexpr float kPor32 = 32.0f;
constexpr float kPor48 = 48.0f;
constexpr float kPor72 = 72.0f;
constexpr float kPor144 = 144.0f;
constexpr float kEntre32 = 0.03125f;

// Reciprocals no double holds exactly: the nearest extended values, as significand and exponent.
constexpr Extended kEntre24 = MakeExtended(0xAAAAAAAAAAAAAAAB, -68);
constexpr Extended kEntre48 = MakeExtended(0xAAAAAAAAAAAAAAAB, -69);
constexpr Extended kEntre72 = MakeExtended(0xE38E38E38E38E38E, -70);
constexpr Extended kEntre144 = MakeExtended(0xE38E38E38E38E38E, -71);

// Unit factors: the doubles nearest to 0.3048 and 25.4, and the extended reciprocals of
// those doubles (not of the exact decimals).
constexpr double kPiesAMetros = 0.3048;
constexpr double kPulgadasAMilimetros = 25.4;
constexpr Extended kMetrosAPies = MakeExtended(0xD1F947E51F947B57, -62);
constexpr Extended kMilimetrosAPulgadas = MakeExtended(0xA142850A1428532B, -68);

}  // namespace marbeto::factors
