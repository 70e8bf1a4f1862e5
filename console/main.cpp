// marbeto-keys: the calculator engine driven key by key from standard input.

#include <iostream>

#include "console/key_session.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"

int main()
{
    marbeto::ResetFloatingPointUnit();
    marbeto::ReadRegionalSettings();
    std::ios::sync_with_stdio(false);
    return marbeto::RunKeyScript(std::cin, std::cout, std::cerr);
}
