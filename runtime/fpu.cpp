// SPDX-License-Identifier: GPL-3.0-or-later
// The floating-point unit's setting, loaded at start-up and after every failure.

#include "runtime/fpu.h"

#include <cfenv>

namespace marbeto {

void ResetFloatingPointUnit()
{
    std::fesetenv(FE_DFL_ENV);
#if defined(__x86_64__) || defined(__i386__)
    // x87 control word: precision control 3 (64-bit significand), nearest, every exception masked.
    const unsigned short control = 0x037F;
    asm volatile("fldcw %0" : : "m"(control));
#endif
}

}  // namespace marbeto
