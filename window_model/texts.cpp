// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog's caption for each type.
#include "window_model/texts.h"

namespace marbeto {

std::string_view DialogCaption(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: break;
    }
    return "Information";
}

}  // namespace marbeto
