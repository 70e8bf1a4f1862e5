// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's words for why a read or a write failed, as the console's messages end.

#include <cstring>
#include <string>

namespace marbeto {

// ": " and the text for error (an errno value), or nothing when the system left no reason.
inline std::string SystemReason(int error) { return error != 0 ? std::string(": ") + std::strerror(error) : std::string(); }

}  // namespace marbeto
