// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key script, one line at a time, on a window that only records:
//   a key caption ("7", "raíz", "Pies --> m"): click that key
//   "type TEXT": the user replaces the whole display text with TEXT ("type" alone: empty text)
//   "sep C": the regional settings change, making C the decimal separator
//   blank lines and lines starting with "#": nothing

#include <optional>
#include <string>
#include <string_view>

#include "keyscript/recording_window.h"

namespace marbeto {

class KeySession {
public:
    // BadSeparator: a "sep" line without exactly one usable character; nothing changes.
    enum class Line { Ignored, Applied, Unknown, BadSeparator };

    // Applies one line (without its line end).
    Line Apply(std::string_view line);

    RecordingWindow& Window() { return window_; }
    const RecordingWindow& Window() const { return window_; }
    // The error box's text of the last applied line, if it failed.
    const std::optional<std::string>& LastError() const { return lastError_; }

private:
    std::optional<Line> ApplyCommand(std::string_view line);

    RecordingWindow window_;
    std::optional<std::string> lastError_;
};

}  // namespace marbeto
