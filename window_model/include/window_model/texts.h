// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the windows' own boxes show, in English as the system's boxes have them.

#include <string>
#include <string_view>

#include "runtime/message_dialog.h"

namespace marbeto {

// The main window's title, which is also the error box's caption.
constexpr std::string_view kApplicationTitle = "Marbeto";

// The one button of every box.
constexpr std::string_view kOkCaption = "OK";

// "Warning", "Error" or "Information".
std::string_view DialogCaption(TMsgDlgType type);

// What Ctrl+C copies of a box, as the desktops' message boxes copy theirs: the caption, the
// message and the button between rules of dashes, lines ending in line feeds.
std::string CopiedBoxText(std::string_view caption, std::string_view message);

}  // namespace marbeto
