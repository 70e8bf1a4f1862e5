// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine console's protocol: one item a line in, one JSON object a line out.
//   a key caption ("7", "raíz", "Pies --> m"): click that key
//   "type TEXT": the user replaces the whole display text with TEXT ("type" alone: empty text)
//   "sep C": the regional settings change, making C the decimal separator
//   blank lines and lines starting with "#": nothing

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "console/recording_window.h"

namespace marbeto {

class KeySession {
public:
    // BadSeparator: a "sep" line without exactly one usable character.
    enum class Line { Ignored, Applied, Unknown, BadSeparator };

    // Applies one line (without its line end).
    Line Apply(std::string_view line);

    const RecordingWindow& Window() const { return window_; }
    // The error box's text of the last applied line, if it failed.
    const std::optional<std::string>& LastError() const { return lastError_; }

    // The state after the last applied line, as one JSON object.
    std::string StateJson(std::string_view line) const;

private:
    std::optional<Line> ApplyCommand(std::string_view line);

    RecordingWindow window_;
    std::optional<std::string> lastError_;
};

// Runs a whole script; 0 when every line was known and written, 2 after the first unknown
// line, 1 when the input cannot be read or the output cannot be written.
int RunKeyScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace marbeto
