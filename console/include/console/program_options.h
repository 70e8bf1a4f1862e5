// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// marbeto-keys' command line: --help and --version in the usual GNU form; anything else is refused.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace marbeto {

// Answers the command line, the program's name first, each argument's bytes as given. Returns the
// exit status when the program should end here (help or version shown: 0; an unknown option or
// argument: 2, as for an unknown script line), or nothing when there are no arguments and the
// script should run.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace marbeto
