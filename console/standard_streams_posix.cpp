// SPDX-License-Identifier: GPL-3.0-or-later
// The console's command line and streams on POSIX systems, where both are bytes already.

#include "console/standard_streams.h"

namespace marbeto {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }

void UseBinaryStandardStreams() {}

}  // namespace marbeto
