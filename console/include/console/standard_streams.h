// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the console needs of its platform: the command line in UTF-8, and standard streams that
// carry bytes unchanged (on Windows, not the CR LF and end-of-file translations of text mode).

#include <string>
#include <vector>

namespace marbeto {

// The arguments as the user typed them, in UTF-8; argv itself on POSIX systems, the wide
// command line on Windows, where argv is in the console's code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Puts standard input and output in binary mode, where the platform has another, and a
// Windows console in UTF-8 for as long as the program runs.
void UseBinaryStandardStreams();

}  // namespace marbeto
