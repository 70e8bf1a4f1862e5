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

// Reciprocals no double holds exactly: the nearest extended values (64-bit significands).
constexpr Extended kEntre24 = 0xAAAAAAAAAAAAAAABp-68L;
constexpr Extended kEntre48 = 0xAAAAAAAAAAAAAAABp-69L;
constexpr Extended kEntre72 = 0xE38E38E38E38E38Ep-70L;
constexpr Extended kEntre144 = 0xE38E38E38E38E38Ep-71L;

// Unit factors: the doubles nearest to 0.3048 and 25.4, and the extended reciprocals of
// those doubles (not of the exact decimals).
constexpr double kPiesAMetros = 0.3048;
constexpr double kPulgadasAMilimetros = 25.4;
constexpr Extended kMetrosAPies = 0xD1F947E51F947B57p-62L;
constexpr Extended kMilimetrosAPulgadas = 0xA142850A1428532Bp-68L;

}  // namespace marbeto::factors
