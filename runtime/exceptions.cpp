// SPDX-License-Identifier: GPL-3.0-or-later
// The failure messages and the error box's text made from them.

#include "runtime/exceptions.h"

namespace marbeto {

EConvertError EConvertError::InvalidFloat(std::string_view text)
{
    // Built by concatenation: a typed "%s" or "%1" must appear as typed.
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid floating point value");
    return EConvertError(std::move(message));
}

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace marbeto
