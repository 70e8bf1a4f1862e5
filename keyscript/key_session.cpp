// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a key-script line and applies it: a key through the fault path, or a typed text or separator.
#include "keyscript/key_session.h"

#include <algorithm>

#include "engine/keys.h"
#include "numtext/decimal_separator.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

// Sorts each line in a fixed order: blank or comment, then command, then a key caption. Whatever
// passes the first test drops the previous dialog and error, even if the line then proves unknown
// or is refused.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

KeySession::Line KeySession::Apply(std::string_view line)
{
    // The blank test comes first, so front() never sees an empty line.
    if (IsBlank(line) || line.front() == '#') return Line::Ignored;
    window_.ForgetDialog();
    lastError_.reset();
    if (const auto command = ApplyCommand(line)) return *command;

    const Key* key = FindKeyByCaption(line);
    if (key == nullptr) return Line::Unknown;
    // A key that fails still counts as Applied; its message reaches lastError_ through the second
    // callback.
    DispatchOperation([&] { Press(*key, window_); },
                      [&](std::string text) { lastError_ = std::move(text); });
    return Line::Applied;
}

std::optional<KeySession::Line> KeySession::ApplyCommand(std::string_view line)
{
    if (line == "type") {
        window_.SetDisplayText("");
        return Line::Applied;
    }
    if (line.starts_with("type ")) {
        window_.SetDisplayText(std::string(line.substr(5)));
        return Line::Applied;
    }
    if (line == "sep" || line.starts_with("sep ")) {
        // The min keeps substr in range: bare "sep" has length 3, giving an empty separator, which
        // is refused.
        const std::string_view separator = line.substr(std::min<std::size_t>(4, line.size()));
        if (!IsUsableSeparator(separator)) return Line::BadSeparator;
        SetDecimalSeparator(separator);
        return Line::Applied;
    }
    return std::nullopt;
}

}  // namespace marbeto
