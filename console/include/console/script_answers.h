// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine console's answers: a key script in, the state after each applied line as one JSON
// object a line out.

#include <iosfwd>
#include <string>
#include <string_view>

#include "keyscript/key_session.h"

namespace marbeto {

// The state after the last applied line, as one JSON object.
std::string StateJson(const KeySession& session, std::string_view line);

// Runs a whole script; 0 when every line was known and written, 2 after the first unknown
// line, 1 when the input cannot be read or the output cannot be written.
int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace marbeto
