// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog's caption for each type, and a box's text as Ctrl+C copies it.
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

std::string CopiedBoxText(std::string_view caption, std::string_view message)
{
    const std::string rule = "---------------------------\n";
    return rule + std::string(caption) + "\n" + rule + std::string(message) + "\n" + rule + std::string(kOkCaption) +
           "\n" + rule;
}

}  // namespace marbeto
