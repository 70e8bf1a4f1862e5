// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Powers of ten for reading number text, as exact significands and exponents so that every
// compiler and processor holds the same bits.

#include <cstdint>

#include "numtext/extended.h"

namespace marbeto::powers {

// 10^n = 5^n * 2^n, and 5^n fits in 64 bits up to n = 27: exact.
constexpr std::uint64_t FivePower(int n) { return n == 0 ? 1 : 5 * FivePower(n - 1); }
constexpr Extended ExactPowerOfTen(int n) { return MakeExtended(FivePower(n), n); }

// 10^0 .. 10^31: exact up to 10^27, the nearest extended value above.
constexpr Extended kSmall[] = {
    ExactPowerOfTen(0),  ExactPowerOfTen(1),  ExactPowerOfTen(2),  ExactPowerOfTen(3),
    ExactPowerOfTen(4),  ExactPowerOfTen(5),  ExactPowerOfTen(6),  ExactPowerOfTen(7),
    ExactPowerOfTen(8),  ExactPowerOfTen(9),  ExactPowerOfTen(10), ExactPowerOfTen(11),
    ExactPowerOfTen(12), ExactPowerOfTen(13), ExactPowerOfTen(14), ExactPowerOfTen(15),
    ExactPowerOfTen(16), ExactPowerOfTen(17), ExactPowerOfTen(18), ExactPowerOfTen(19),
    ExactPowerOfTen(20), ExactPowerOfTen(21), ExactPowerOfTen(22), ExactPowerOfTen(23),
    ExactPowerOfTen(24), ExactPowerOfTen(25), ExactPowerOfTen(26), ExactPowerOfTen(27),
    MakeExtended(0x813F3978F8940984, 30), MakeExtended(0xA18F07D736B90BE5, 33),
    MakeExtended(0xC9F2C9CD04674EDF, 36), MakeExtended(0xFC6F7C4045812296, 39),
};

// 10^(32 * 2^i), the nearest extended values.
constexpr Extended kLarge[] = {
    MakeExtended(0x9DC5ADA82B70B59E, 43),   MakeExtended(0xC2781F49FFCFA6D5, 149),
    MakeExtended(0x93BA47C980E98CE0, 362),  MakeExtended(0xAA7EEBFB9DF9DE8E, 787),
    MakeExtended(0xE319A0AEA60E91C7, 1637), MakeExtended(0xC976758681750C17, 3338),
    MakeExtended(0x9E8B3B5DC53D5DE5, 6740), MakeExtended(0xC46052028A20979B, 13543),
};

}  // namespace marbeto::powers
