// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the windows' own boxes show, in English as the system's boxes have them.

#include <string_view>

#include "runtime/message_dialog.h"

namespace marbeto {

// The main window's title, which is also the error box's caption.
constexpr std::string_view kApplicationTitle = "Marbeto";

// The one button of every box.
constexpr std::string_view kOkCaption = "OK";

// "Warning", "Error" or "Information".
std::string_view DialogCaption(TMsgDlgType type);

}  // namespace marbeto
