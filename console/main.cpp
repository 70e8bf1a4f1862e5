// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-keys: the calculator engine driven key by key from standard input.

#include <iostream>

#include "console/script_answers.h"
#include "console/program_options.h"
#include "console/standard_streams.h"
#include "numtext/decimal_separator.h"
#include "runtime/fpu.h"
#include "runtime/standard_descriptors.h"

int main(int argc, char** argv)
{
    const auto closed = marbeto::OpenStandardDescriptors();
    // Binary first: every message ends with the same line end as the answers.
    marbeto::UseBinaryStandardStreams();
    if (closed[1]) {
        std::cerr << "marbeto-keys: standard output is closed\n";
        return 1;
    }
    if (const auto status = marbeto::AnswerCommandLine(marbeto::CommandLineArguments(argc, argv), std::cout, std::cerr))
        return *status;
    marbeto::ResetFloatingPointUnit();
    marbeto::ReadRegionalSettings();
    std::ios::sync_with_stdio(false);
    return marbeto::RunKeyScript(std::cin, std::cout, std::cerr);
}
